/* Chained assignments over targets of mixed types: elements of local and global arrays by
   variable indexes, members through '.' and '->', and *p; each target gets the value of the
   one inside it converted to its own type (widened by that value's own sign). */
struct st {
    char c;
    unsigned char uc;
    int i;
    unsigned int ui;
    long l;
    unsigned long ul;
};
struct st gs, ga[2];
long la[3];
unsigned int gu[3];
int main()
{
    struct st ls, *lp, *gp;
    unsigned char luc[3];
    int li[3];
    char c;
    long *pl;
    int k, j;
    k = 2;
    j = 1;
    lp = &ls;
    gp = &ga[j];
    gs.ul = lp->c = la[k] = 300;
    if (la[2] != 300L) return 1;
    if (ls.c != 44) return 2;
    if (gs.ul != 44L) return 3;
    luc[k] = gp->i = -1;
    if (ga[1].i != -1) return 4;
    if (luc[2] != 255) return 5;
    lp->ul = luc[k] = gp->i = -2;
    if (ls.ul != 254L) return 6;
    c = gp->uc = lp->ui = 0x1234;
    if (ls.ui != 0x1234) return 7;
    if (ga[1].uc != 0x34) return 8;
    if (c != 0x34) return 9;
    ls.ul = c = -3;
    if (c != -3) return 10;
    if (ls.ul != 4294967293L) return 11;
    gu[j] = ls.c = -100;
    if (gu[1] != 65436) return 12;
    pl = &la[j];
    *pl = li[k] = gu[j];
    if (li[2] != -100) return 13;
    if (la[1] != -100L) return 14;
    pl[1] = (*lp).ui = li[k];
    if (ls.ui != 65436) return 15;
    if (la[2] != 65436L) return 16;
    ga[0].l = gp->c = gs.i = 200;
    if (gs.i != 200) return 17;
    if (ga[1].c != -56) return 18;
    if (ga[0].l != -56L) return 19;
    ga[j - 1].ul = ga[0].ui = *pl = -70000L;
    if (la[1] != -70000L) return 20;
    if (ga[0].ui != 65536 - 4464) return 21;
    if (ga[0].ul != 61072L) return 22;
    return 0;
}
