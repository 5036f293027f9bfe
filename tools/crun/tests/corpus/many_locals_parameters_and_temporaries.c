/* many parameters, many locals, many temporaries, in a frame past 256 bytes */
long ga, gb, gc, gu;
int sq(int x) { return x * x; }
long lsq(long x) { return x * x; }

long twelve(char a, int b, long c, unsigned char d, unsigned int e, unsigned long f,
            char *g, int *h, long *i, int j, long k, char l)
{
    char pad[260];
    int n;
    for (n = 0; n < 260; n++) pad[n] = (char)n;
    /* The sum becomes unsigned long once f joins it, which leaves room for 3000000000. The index a
       + 100 must stay inside pad, so a may not be below -100. */
    return a + b + c + d + e + f + *g + *h + *i + j + k + l + pad[259] + pad[a + 100];
}

/* seed also indexes big, so it must lie between 0 and 99. */
long locals(int seed)
{
    int a0, a1, a2, a3, a4, a5, a6, a7, a8, a9;
    long b0, b1, b2, b3, b4, b5, b6, b7, b8, b9;
    char c0, c1, c2, c3, c4, c5, c6, c7, c8, c9;
    unsigned int u0, u1, u2, u3, u4;
    int big[100];
    long total;
    a0 = seed; a1 = a0 + 1; a2 = a1 * 2; a3 = a2 - 3; a4 = a3 ^ 5; a5 = a4 | 6; a6 = a5 & 0x7f; a7 = a6 << 2; a8 = a7 >> 1; a9 = -a8;
    b0 = a0 * 1000L; b1 = b0 + a1; b2 = b1 * a2; b3 = b2 - a3; b4 = b3 / (a4 + 1); b5 = b4 % 1000; b6 = b5 << 8; b7 = b6 >> 3; b8 = ~b7; b9 = -b8;
    c0 = (char)a0; c1 = c0 + 1; c2 = c1 * 2; c3 = c2 - 3; c4 = c3 ^ 5; c5 = c4 | 6; c6 = c5 & 0x3f; c7 = c6 << 1; c8 = c7 >> 1; c9 = -c8;
    u0 = 60000; u1 = u0 + a0; u2 = u1 / 3; u3 = u2 % 1000; u4 = u3 * 7;
    /* Reusing a0 as the counter leaves it at 100, and the sums below see that instead of seed: for
       seed 9, ga is 100 + 199 = 299. */
    for (a0 = 0; a0 < 100; a0++) big[a0] = a0 + seed;
    ga = a0 + a1 + a2 + a3 + a4 + a5 + a6 + a7 + a8 + a9;
    gb = b0 + b1 + b2 + b3 + b4 + b5 + b6 + b7 + b8 + b9;
    gc = c0 + c1 + c2 + c3 + c4 + c5 + c6 + c7 + c8 + c9;
    gu = u0 + u1 + u2 + u3 + u4 + big[99] + big[seed];
    /* Here the chars and unsigned values are each added to a long, so nothing wraps: 299 + 554593
       + 164 + 140162 = 695218. */
    total = a0 + a1 + a2 + a3 + a4 + a5 + a6 + a7 + a8 + a9
          + b0 + b1 + b2 + b3 + b4 + b5 + b6 + b7 + b8 + b9
          + c0 + c1 + c2 + c3 + c4 + c5 + c6 + c7 + c8 + c9
          + u0 + u1 + u2 + u3 + u4 + big[99] + big[seed];
    return total;
}

long temporaries(int a, int b)
{
    return (sq(a) + sq(b)) * (sq(a) - sq(b)) + lsq(a + b) * (lsq(a) - lsq(b)) / (sq(a - b) + 1)
         + ((sq(a) * sq(2) + sq(3)) * (sq(4) - sq(b)) + sq(sq(2))) % 1000
         - (lsq(lsq(3)) + lsq(sq(a)) - (long)sq(sq(b)));
}

int main()
{
    char g;
    int h;
    long i;
    long want;
    g = -7; h = 300; i = 100000L;
    /* pad[259] = (char)259 = 3, pad[5+100] = 105 */
    if (twelve(5, -1000, 70000L, 250, 65000, 3000000000L, &g, &h, &i, 32000, -5L, -128)
        != 5 - 1000 + 70000L + 250 + 65000L + 3000000000L - 7 + 300 + 100000L + 32000 - 5 - 128 + 3 + 105) return 1;
    if (locals(9) != 695218L) return 2;
    if (ga != 299) return 20;
    if (gb != 554593L) return 21;
    /* The ten chars add up to 164, and -92 is that sum wrapped to eight bits. */
    if (gc != -92) return 22;
    /* The full sum is 140162, which a 16-bit unsigned reduces to 9090. */
    if (gu != 9090) return 23;
    want = (long)(4 * 4 + 3 * 3) * (16 - 9) + 49L * (16L - 9L) / 2 + ((16 * 4 + 9) * (16 - 9) + 16) % 1000
         - (81L * 81L + 256L - 81L);
    /* The terms are 175 + 171 + 527 - 256; the second is 343 / 2 rounded down. */
    if (temporaries(4, 3) != 617L) return 3;
    if (temporaries(5, 2) != 345L) return 4;
    return 0;
}
