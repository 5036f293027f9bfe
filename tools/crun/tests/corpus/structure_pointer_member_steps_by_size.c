/* Steps g.tp through ta with ++ and +=, checking each address reached. */
struct t {
    int a;
    long b;
    char c;
};
struct s {
    char k;
    struct t *tp;
};
struct t ta[4];
struct s g;

int main()
{
    g.tp = ta;
    g.tp++;
    if (g.tp != &ta[1]) return 1;
    g.tp += 1;
    if (g.tp != &ta[2]) return 2;
    return 0;
}
