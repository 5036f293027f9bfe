/* pointers step by the element's size; differences count elements; pointers compare. */
int ia[10];
long la[5];
char ca[8];

int main()
{
    int *p, *q;
    long *lp;
    char *cp;
    p = ia;
    q = &ia[7];
    if (q - p != 7) return 1;
    if (p + 7 != q) return 2;
    *(p + 3) = 33;
    if (ia[3] != 33) return 3;
    lp = la;
    lp = lp + 2;
    *lp = 123456L;
    if (la[2] != 123456L) return 4;
    if (lp - la != 2) return 5;
    cp = ca + 5;
    *cp = 'k';
    if (ca[5] != 'k') return 6;
    if (!(p < q)) return 7;
    q = q - 7;
    if (p != q) return 8;
    return 0;
}
