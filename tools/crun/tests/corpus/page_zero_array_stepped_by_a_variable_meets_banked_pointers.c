/* parser options: -i */
/* an array of internal data (in page zero) stepped by a variable is still an address of that
   array: passed to a banked pointer parameter, assigned to one and compared with one, it is
   widened with the common bank byte as its name is */
char g[8];

int take(banked char *p) { return *p; }

int same(banked char *p, banked char *q) { return p == q; }

int main()
{
    banked char *bp;
    banked char *q;
    int i;
    i = 2;
    g[2] = 7;
    g[3] = 9;
    bp = g + i;
    if (*bp != 7) return 1;
    if (take(g + i) != 7) return 2;
    if (take(g + i + 1) != 9) return 3;
    q = bp;
    if (q != g + 2) return 4;
    if (q != g + i) return 5;
    if (q == g + 3) return 6;
    if (!same(g + i, q)) return 7;
    return 0;
}
