/* parser options: -b */
/* With every object banked by default, three-byte pointers compare with the null pointer and
   with each other in every order, move by constants, variables and compound steps, and their
   difference counts elements. */
struct cell { int v; int w; };
struct cell cells[4];
int values[6];

int main()
{
    int *p;
    int *q;
    struct cell *c;
    struct cell *d;
    int *r;
    int k;
    for (k = 0; k < 6; k++) values[k] = k + 1;
    p = 0;
    if (p != 0) return 1;
    p = values;
    if (p == 0) return 2;
    q = values;
    if (!(p == q)) return 3;
    q = p + 4;
    k = q - p;
    if (k != 4) return 4;
    if (!(p < q)) return 5;
    if (q <= p) return 6;
    if (p > q) return 7;
    if (!(q >= p)) return 8;
    q = q - 1;
    if (*q != 4) return 9;
    q += 2;
    if (*q != 6) return 10;
    q -= 5;
    if (q != p) return 11;
    r = values + 2;
    if (r == p) return 12;
    q = values;
    q = q + 2;
    if (r != q) return 13;
    r = r + k - 2;
    if (*r != 5) return 14;
    d = cells + 3;
    c = &cells[1];
    k = d - c;
    if (k != 2) return 15;
    if (c > d) return 16;
    c = d - 3;
    if (c != cells) return 17;
    k = (p == q);
    if (k != 0) return 18;
    k = (p < q);
    if (k != 1) return 19;
    k = (q != 0);
    if (k != 1) return 20;
    q = p + 5;
    while (q > p) q--;
    if (q != p) return 21;
    return 0;
}
