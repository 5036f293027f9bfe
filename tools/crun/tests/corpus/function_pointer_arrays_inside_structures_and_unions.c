/* Arrays of function pointers inside a structure (static and local) and a union: storing an
   element leaves the next member and the frame alone, and sizeof agrees with the layout. */
int inc(int v) { return v + 1; }
int dbl(int v) { return v * 2; }
struct s { int (*fa[2])(int); char c; } g;
union u { int (*fa[2])(int); char c[8]; };
int main()
{
    struct s l;
    char guard;
    union u un;
    guard = 'q';
    g.c = 'k';
    g.fa[1] = inc;
    g.fa[0] = dbl;
    if (g.c != 'k') return 1;
    if (g.fa[1](4) != 5 || g.fa[0](4) != 8) return 2;
    l.c = 'm';
    l.fa[1] = dbl;
    l.fa[0] = inc;
    if (l.c != 'm' || guard != 'q') return 3;
    if (l.fa[1](3) != 6 || l.fa[0](3) != 4) return 4;
    if ((char *)&g.c - (char *)&g != sizeof(g.fa)) return 5;
    if (sizeof(g.fa) != 2 * sizeof(int (*)(int))) return 6;
    un.fa[0] = inc; un.fa[1] = dbl;
    if (un.fa[1](7) != 14 || un.fa[0](7) != 8) return 7;
    return 0;
}
