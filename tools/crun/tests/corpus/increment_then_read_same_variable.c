/* Checks that a << x sees the stepped x: 2, then 4 after x++. */
char a, x, r1, r2;
char *p;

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
    return 0;
}
