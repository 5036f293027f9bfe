/* a table of pointers is reached through a pointer whose level below its own is the tables'
   kind: a banked pointer to the model's function pointers steps over a plain table of them,
   and a banked pointer to banked pointers over a banked table of banked pointers, each by the
   size of the table's elements, under every model */
typedef int (*getter)(void);

int one(void) { return 1; }
int two(void) { return 2; }
int three(void) { return 3; }

getter ptab[3];
banked char *bt[3];
char ca[4], cb[4], cc[4];

int pick(banked getter *gp, int i) { return gp[i](); }

int main()
{
    banked getter *bgp = ptab;
    banked char * banked *bpp;
    ptab[0] = one;
    ptab[1] = two;
    ptab[2] = three;
    if (bgp[1]() != 2) return 1;
    if (bgp[2]() != 3) return 2;
    bgp = ptab + 1;
    if (bgp[1]() != 3) return 3;
    if (pick(ptab, 2) != 3) return 4;
    ca[1] = 5;
    cb[1] = 7;
    cc[1] = 9;
    bt[0] = ca;
    bt[1] = cb;
    bt[2] = cc;
    bpp = bt;
    if (bpp[1][1] != 7) return 5;
    if (bpp[2][1] != 9) return 6;
    bpp = &bt[1];
    if (bpp[1][1] != 9) return 7;
    if (bpp[0][1] != 7) return 8;
    return 0;
}
