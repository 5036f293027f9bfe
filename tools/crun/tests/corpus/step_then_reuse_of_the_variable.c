/* After x++ or (*p)++ the next use of x reads the new value (the pre-optimizer must not keep
   the old one for it). */
char a, x, r1, r2;
char *p;
int ia, ib, ir;

int main()
{
    a = 1;
    x = 1;
    p = &x;
    r1 = a << x;
    x++;
    r2 = a << x;
    if (r1 != 2) return 1;
    if (r2 != 4) return 2;
    (*p)++;
    x += 1;
    if (x != 4) return 3;
    r1 = a << x;
    x--;
    r2 = a << x;
    if (r1 != 16) return 4;
    if (r2 != 8) return 5;
    (*p)--;
    r1 = a << x;
    if (r1 != 4) return 6;
    ia = 3;
    ib = 5;
    ir = ib * ia;
    ia++;
    ir = ib * ia;
    if (ir != 20) return 7;
    return 0;
}
