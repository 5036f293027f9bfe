/* 8.8 and 16.16 fixed-point routines: multiply, divide, integer square root, a quarter-wave sine table */
#define FX_ONE 256

/* The product is formed in long because it carries 16 fraction bits; the shift drops 8 of them. */
int fx_mul(int a, int b)
{
    return (int)(((long)a * b) >> 8);
}

/* b must not be zero. The scaled quotient is cut toward zero: 98304 / -320 gives -307. */
int fx_div(int a, int b)
{
    return (int)(((long)a << 8) / b);
}

/* Bitwise root, rounded down, with root holding twice the value found so far. That makes root <
   rem the test for a next bit of 1, and the final shift undoes the doubling: 99 ends with root at
   18 and returns 9. */
unsigned isqrt(unsigned long v)
{
    unsigned long rem = 0, root = 0;
    int i;

    for (i = 0; i < 16; i++) {
        root <<= 1;
        rem = (rem << 2) | (v >> 30);
        /* The mask keeps v to 32 bits where long is wider, so that v >> 30 yields just two bits. */
        v = (v << 2) & 0xFFFFFFFFL;
        if (root < rem) {
            rem -= root + 1;
            root += 2;
        }
    }
    return (unsigned)(root >> 1);
}

/* quarter-wave sine, 8.8 fixed, 0..90 degrees in steps of 10 */
static const int quarter[10] = { 0, 44, 88, 128, 165, 196, 222, 241, 252, 256 };

int fx_sin(int deg)
{
    int sign = 1, idx;

    deg %= 360;
    if (deg < 0)
        deg += 360;
    if (deg >= 180) {
        deg -= 180;
        sign = -1;
    }
    if (deg > 90)
        deg = 180 - deg;
    idx = deg / 10;
    /* Interpolates between ten-degree entries. 215 folds to 35 with a negative sign: 128 + 37 * 5
       / 10 = 146, returned as -146. */
    if (idx < 9 && deg % 10)
        return sign * (quarter[idx] + (quarter[idx + 1] - quarter[idx]) * (deg % 10) / 10);
    return sign * quarter[idx];
}

long fx32_mul(long a, long b)
{
    /* 16.16 by splitting into halves so no 64-bit product is needed */
    long ah = a >> 16, bh = b >> 16;
    /* The low halves are unsigned while the high halves keep the sign, so no separate sign
       handling is needed: -1.5 splits into -2 and +0.5. This relies on >> preserving the sign of a
       negative long. */
    unsigned long al = a & 0xFFFFL, bl = b & 0xFFFFL;
    return ((ah * bh) << 16) + ah * (long)bl + (long)al * bh + (long)((al * bl) >> 16);
}

int main()
{
    int x, y;

    x = 3 * FX_ONE / 2;
    y = -5 * FX_ONE / 4;
    if (fx_mul(x, y) != -480) return 1;
    if (fx_div(x, y) != -307) return 2;
    if (fx_div(FX_ONE, 3 * FX_ONE) != 85) return 3;
    if (isqrt(0) != 0 || isqrt(1) != 1 || isqrt(99) != 9) return 4;
    if (isqrt(4000000000L) != 63245) return 5;
    if (isqrt(0xFFFFFFFFL) != 65535L) return 6;
    if (fx_sin(30) != 128 || fx_sin(-30) != -128) return 7;
    if (fx_sin(215) != -(128 + (165 - 128) * 5 / 10)) return 8;
    if (fx_sin(450) != 256 || fx_sin(180) != 0) return 9;
    if (fx32_mul(0x18000L, 0x28000L) != 0x3C000L) return 10;
    if (fx32_mul(-0x18000L, 0x28000L) != -0x3C000L) return 11;
    return 0;
}
