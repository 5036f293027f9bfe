/* parser options: -i -md */
/* With internal data under the large data model a plain pointer is a two-byte pointer in page
   zero: its value cast to a banked pointer ("(banked char *)p", "(banked char **)pp") is
   widened with the common bank byte, as a two-byte pointer's value is under the other models,
   and reaches the same object through the banked pointer. */
char pdata[4];
char *ptab[2];

int second(banked char *b) { return b[1]; }

int main()
{
    char *p;
    char **pp;
    banked char *b;
    banked char **bpp;
    p = pdata;
    pp = ptab;
    pdata[1] = 'x';
    ptab[1] = pdata;
    b = (banked char *)p;
    if (b[1] != 'x') return 1;
    b[2] = 'z';
    if (pdata[2] != 'z') return 2;
    b = (banked char *)(p + 1);
    if (*b != 'x') return 3;
    bpp = (banked char **)pp;
    if (bpp[1] != pdata) return 4;
    if (bpp[1][1] != 'x') return 5;
    if (second((banked char *)p) != 'x') return 6;
    return 0;
}
