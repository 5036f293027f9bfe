/* A comma expression's value is its right operand's, wherever the value goes: stored through a
   pointer, into an element or member, or used as an operand of another operation. */
int g = 5;
int h;
int a[3];
long la[2];
char ca[2];
int *gp = &h;
struct rec { int n; long v; } r, *rp;

int sub(int x, int y)
{
    return x - y;
}

int main()
{
    int *p;
    int *q;
    long *lq;
    char *cq;
    int i;
    long lv;
    char c;
    p = &h;
    q = &g;
    lv = 70000L;
    lq = &lv;
    c = -3;
    cq = &c;
    rp = &r;
    h = 0;
    p[0] = (0, *q);
    if (h != 5) return 1;
    h = 0;
    *gp = (0, *q);
    if (h != 5) return 2;
    a[0] = (0, *q);
    if (a[0] != 5) return 3;
    h = 0;
    *p = (0, *q);
    if (h != 5) return 4;
    i = 1;
    a[i] = (i = 2, *q + 1);
    if (a[2] != 6 || a[1] != 0) return 5;
    la[1] = (0, *lq);
    if (la[1] != 70000L) return 6;
    ca[1] = (1, *cq);
    if (ca[1] != -3) return 7;
    rp->v = (0, *lq);
    if (r.v != 70000L) return 8;
    r.n = (h = 7, *q * 3);
    if (r.n != 15 || h != 7) return 9;
    i = (0, *q) + (1, *p);
    if (i != 12) return 10;
    i = (0, a[0]) - (0, *q * 2);
    if (i != -5) return 11;
    h = 0;
    *p = (0, *q) + 1;
    if (h != 6) return 12;
    *gp = (0, (0, *q));
    if (h != 5) return 13;
    i = 2;
    if (sub((0, *q), i) != 3) return 14;
    if (sub((h = 1, g * 3), i + 10) != 3 || h != 1) return 15;
    return 0;
}
