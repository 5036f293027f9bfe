/* The words signed, register and volatile in parameter lists: every parameter is entered, so
   arguments are converted to their parameters' types. */
int g(int, signed char);
long h(signed char, long);
int m(register int, volatile char *, signed, unsigned);

int g(a, c)
int a;
signed char c;
{
    return a + c;
}

long h(signed char c, long l)
{
    return c + l;
}

int m(register int a, volatile char *p, signed b, unsigned u)
{
    return a + *p + b + (int)u;
}

int main()
{
    char ch;
    ch = 3;
    if (g(1000, -2) != 998) return 1;
    if (h(-1, 100000L) != 99999L) return 2;
    if (h(2, 7) != 9L) return 3;
    if (m(1, &ch, 10, 20) != 34) return 4;
    return 0;
}
