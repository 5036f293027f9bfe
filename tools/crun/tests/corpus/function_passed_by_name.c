/* A function passed by name to a parameter that points to a function travels as a two-byte
   address whatever it returns (long, char, int), so the parameters after it are read from the
   right bytes. */
long lf(int a) { return 100000L + a; }
char cf(int a) { char c; c = a; return c; }
int nf(int a) { return a + 1; }

int apply_long(long (*fp)(), int v)
{
    if (v != 5) return 1;
    if ((*fp)(v) != 100005L) return 2;
    return 0;
}

int apply_char(char (*fp)(), int v)
{
    if (v != 7) return 3;
    if ((*fp)(v) != 7) return 4;
    return 0;
}

int apply_int(int (*fp)(), int v)
{
    if (v != 9) return 5;
    if ((*fp)(v) != 10) return 6;
    return 0;
}

int main()
{
    int r;
    r = apply_long(lf, 5);
    if (r != 0) return r;
    r = apply_char(cf, 7);
    if (r != 0) return r;
    r = apply_int(nf, 9);
    if (r != 0) return r;
    return 0;
}
