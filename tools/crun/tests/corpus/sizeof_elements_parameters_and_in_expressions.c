/* sizeof of an element, a row, an array parameter and the structure a pointer points to; a
   sizeof inside a larger expression is a plain constant. */
struct s { char k; long l; int i; };
struct s sv, *sp;
long la[5];
int m[3][4];
long *lp;

int param_size(int x[10])
{
    return sizeof(x);
}

int row_param_size(int r[3][4])
{
    return sizeof(r[0]);
}

int main()
{
    int x, i;
    if (sizeof(la) / sizeof(la[0]) != 5) return 1;
    if (sizeof(m[1]) != 8) return 2;
    if (sizeof(m[1][2]) != 2) return 3;
    if (param_size(m[0]) != sizeof(int *)) return 4;
    if (row_param_size(m) != 8) return 5;
    sp = &sv;
    if (sizeof(*sp) != 7) return 6;
    if (sizeof(*sp) != sizeof(struct s)) return 7;
    i = 3;
    lp = la;
    x = i * sizeof(*lp);
    if (x != 12) return 8;
    if (sizeof(sv.l) != 4) return 9;
    x = (i + 1) * sizeof(la[2]);
    if (x != 16) return 10;
    x = i + sizeof(m) / sizeof(m[0]);
    if (x != 6) return 11;
    return 0;
}
