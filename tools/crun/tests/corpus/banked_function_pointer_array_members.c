/* an array of banked function pointers as a structure member holds three-byte entries under
   every model: laid out, stored, indexed and called so in a structure in common memory, a local
   one and a table of them, the member after it kept; sizeof agrees with a banked function
   pointer's own size. */
struct ops { banked int (*fa[2])(int); char c; };

int inc(int v) { return v + 1; }
int dbl(int v) { return v * 2; }

struct ops g;
struct ops tab[3];
banked int (*single)(int);

int main()
{
    struct ops l;
    struct ops *op;
    int i;
    if (sizeof(g.fa[0]) != sizeof(single)) return 1;
    if (sizeof(g.fa) != 2 * sizeof(single)) return 2;
    if ((char *)&g.c - (char *)&g != 2 * sizeof(single)) return 3;
    if (sizeof(tab) != 3 * sizeof(g)) return 4;
    if ((char *)&tab[1] - (char *)&tab[0] != sizeof(g)) return 5;
    g.c = 'k';
    g.fa[0] = inc;
    g.fa[1] = dbl;
    if (g.c != 'k') return 6;
    if (g.fa[0](5) != 6) return 7;
    if (g.fa[1](5) != 10) return 8;
    l.c = 'm';
    l.fa[1] = dbl;
    l.fa[0] = inc;
    if (l.c != 'm') return 9;
    if (l.fa[1](7) != 14) return 10;
    if ((*l.fa[0])(7) != 8) return 11;
    for (i = 0; i < 3; i++) {
        tab[i].c = 'a' + i;
        tab[i].fa[0] = inc;
        tab[i].fa[1] = dbl;
    }
    for (i = 0; i < 3; i++) {
        if (tab[i].c != 'a' + i) return 12;
        if (tab[i].fa[i & 1](i) != ((i & 1) ? i * 2 : i + 1)) return 13;
    }
    op = &tab[2];
    if (op->fa[1](3) != 6) return 14;
    i = 1;
    if (op->fa[i](4) != 8) return 15;
    single = op->fa[0];
    if (single(9) != 10) return 16;
    return 0;
}
