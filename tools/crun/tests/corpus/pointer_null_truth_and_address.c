/* The null pointer constant, the truth value of a pointer, "->" on the address of a structure,
   and an integer added to a pointer literal. */
struct in {
    int a;
    int b;
};
struct s {
    int m;
    struct in inner;
    int n;
};
struct s sv, sa[3];
int *gp;
char *cp;
int *ip;
int g;

int main()
{
    int x, i;
    gp = &g;
    cp = 0;
    if (cp != 0) return 1;
    x = !cp;
    if (x != 1) return 2;
    x = !gp;
    if (x != 0) return 3;
    gp = 0;
    if (!gp + 1 != 2) return 4;
    sv.n = 11;
    sv.inner.b = 12;
    sa[2].n = 13;
    i = 2;
    if ((&sv)->n != 11) return 5;
    if ((&sv.inner)->b != 12) return 6;
    if ((&sa[i])->n != 13) return 7;
    ip = 2 + (int *)0x1000;
    if ((int)ip != 0x1004) return 8;
    return 0;
}
