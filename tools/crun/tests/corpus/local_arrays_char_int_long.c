/* arrays on the C stack: filled and read back by index and through pointers. */
int main()
{
    int a[6];
    char c[4];
    long l[3];
    int i, sum;
    int *p;
    for (i = 0; i < 6; i++) a[i] = i * i;
    sum = 0;
    for (p = a; p < a + 6; p++) sum += *p;
    if (sum != 55) return 1;
    c[0] = 'a';
    c[3] = c[0] + 3;
    if (c[3] != 'd') return 2;
    l[2] = -70000L;
    l[1] = l[2] * 2L;
    if (l[1] != -140000L) return 3;
    i = 2;
    if (a[i + 1] != 9) return 4;
    return 0;
}
