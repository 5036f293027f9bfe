/* A sizeof used as a factor keeps its value: 3 * 4 is 12. */
struct s {
    int k;
    long l;
};
struct s sv;
long *lp;

int main()
{
    int x, i;
    i = 3;
    x = i * sizeof(*lp);
    if (x != 12) return 1;
    if (sizeof(sv.l) != 4) return 2;
    return 0;
}
