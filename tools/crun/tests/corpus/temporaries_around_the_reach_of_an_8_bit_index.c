/* temporaries whose frame offsets straddle the reach of an 8-bit index */
long lf(long x) { return x + 1; }
int f(int x) { return x * 2; }
/* The t_ functions differ only in the size of pad, which grows by two bytes each time to shift the
   frame layout. The same arguments must give the same result in each. */
long t_250(int a, long b)
{
    char pad[250];
    long r;
    /* The last byte of pad is read in the middle of the expression and again at the return, so a
       temporary written over it would change the result. */
    pad[249] = 3;
    /* For a = 7 and b = 300: (301 * 302 - 8) / 18 = 5049, (14 * 16 - 6) * (3 + 4) = 1526, 301 * 2
       = 602 and 56 * 302 = 16912, together 24089. The final pad byte adds 3, giving 24092. */
    r = (lf(b) * lf(b + 1) - lf(a)) / (f(a) + f(2)) + (f(a) * f(a + 1) - f(3)) * (lf(2) + lf(pad[249]))
        + (a > 5 ? lf(b) * 2 : lf(a) * 3) + f(f(f(a))) * lf(lf(b));
    return r + pad[249];
}
long t_252(int a, long b)
{
    char pad[252];
    long r;
    pad[251] = 3;
    r = (lf(b) * lf(b + 1) - lf(a)) / (f(a) + f(2)) + (f(a) * f(a + 1) - f(3)) * (lf(2) + lf(pad[251]))
        + (a > 5 ? lf(b) * 2 : lf(a) * 3) + f(f(f(a))) * lf(lf(b));
    return r + pad[251];
}
long t_254(int a, long b)
{
    char pad[254];
    long r;
    pad[253] = 3;
    r = (lf(b) * lf(b + 1) - lf(a)) / (f(a) + f(2)) + (f(a) * f(a + 1) - f(3)) * (lf(2) + lf(pad[253]))
        + (a > 5 ? lf(b) * 2 : lf(a) * 3) + f(f(f(a))) * lf(lf(b));
    return r + pad[253];
}
/* Here the pad alone takes 256 bytes, more than an 8-bit offset can span. */
long t_256(int a, long b)
{
    char pad[256];
    long r;
    pad[255] = 3;
    r = (lf(b) * lf(b + 1) - lf(a)) / (f(a) + f(2)) + (f(a) * f(a + 1) - f(3)) * (lf(2) + lf(pad[255]))
        + (a > 5 ? lf(b) * 2 : lf(a) * 3) + f(f(f(a))) * lf(lf(b));
    return r + pad[255];
}
long t_258(int a, long b)
{
    char pad[258];
    long r;
    pad[257] = 3;
    r = (lf(b) * lf(b + 1) - lf(a)) / (f(a) + f(2)) + (f(a) * f(a + 1) - f(3)) * (lf(2) + lf(pad[257]))
        + (a > 5 ? lf(b) * 2 : lf(a) * 3) + f(f(f(a))) * lf(lf(b));
    return r + pad[257];
}
long t_260(int a, long b)
{
    char pad[260];
    long r;
    pad[259] = 3;
    r = (lf(b) * lf(b + 1) - lf(a)) / (f(a) + f(2)) + (f(a) * f(a + 1) - f(3)) * (lf(2) + lf(pad[259]))
        + (a > 5 ? lf(b) * 2 : lf(a) * 3) + f(f(f(a))) * lf(lf(b));
    return r + pad[259];
}
int main()
{
    if (t_250(7, 300L) != 24092L) return 1;
    if (t_252(7, 300L) != 24092L) return 2;
    if (t_254(7, 300L) != 24092L) return 3;
    if (t_256(7, 300L) != 24092L) return 4;
    if (t_258(7, 300L) != 24092L) return 5;
    if (t_260(7, 300L) != 24092L) return 6;
    return 0;
}
