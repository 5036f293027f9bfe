/* a 16.16 fixed-point library: multiply and divide through 32-bit parts, a bit-by-bit square
   root, sine and cosine from a quarter table with interpolation, and a CORDIC-free rotation */
#define ONE 65536L
#define FIX(a) ((long)(a) << 16)

/* Sines of 0 to 90 degrees in whole steps, scaled by 65536; both ends are included. */
long sin_table[91] = { 0L, 1144L, 2287L, 3430L, 4572L, 5712L, 6850L, 7987L, 9121L, 10252L, 11380L, 12505L, 13626L, 14742L, 15855L, 16962L, 18064L, 19161L, 20252L, 21336L, 22415L, 23486L, 24550L, 25607L, 26656L, 27697L, 28729L, 29753L, 30767L, 31772L, 32768L, 33754L, 34729L, 35693L, 36647L, 37590L, 38521L, 39441L, 40348L, 41243L, 42126L, 42995L, 43852L, 44695L, 45525L, 46341L, 47143L, 47930L, 48703L, 49461L, 50203L, 50931L, 51643L, 52339L, 53020L, 53684L, 54332L, 54963L, 55578L, 56175L, 56756L, 57319L, 57865L, 58393L, 58903L, 59396L, 59870L, 60326L, 60764L, 61183L, 61584L, 61966L, 62328L, 62672L, 62997L, 63303L, 63589L, 63856L, 64104L, 64332L, 64540L, 64729L, 64898L, 65048L, 65177L, 65287L, 65376L, 65446L, 65496L, 65526L, 65536L };

/* Works on magnitudes and restores the sign last, so dropped low bits round the result toward
   zero. */
long fx_mul(long a, long b)
{
    int neg;
    unsigned long ua, ub, ah, al, bh, bl, r;
    neg = 0;
    if (a < 0) { a = -a; neg = !neg; }
    if (b < 0) { b = -b; neg = !neg; }
    ua = a; ub = b;
    ah = ua >> 16; al = ua & 0xffffL;
    bh = ub >> 16; bl = ub & 0xffffL;
    /* Sums the four partial products of the 16-bit halves, each shifted to its place. For 1.5 *
       1.5 they are 65536 + 32768 + 32768 + 16384 = 147456, which is 2.25. The whole part of the
       result must fit in 15 bits. */
    r = ((ah * bh) << 16) + ah * bl + al * bh + ((al * bl) >> 16);
    return neg ? -(long)r : (long)r;
}

long fx_div(long a, long b)
{
    int neg, i;
    unsigned long ua, ub, q, rem;
    /* Division by zero yields the largest magnitude with the sign of a; 0 / 0 counts as positive. */
    if (b == 0) return a < 0 ? -0x7fffffffL : 0x7fffffffL;
    neg = (a < 0) != (b < 0);
    ua = a < 0 ? -a : a;
    ub = b < 0 ? -b : b;
    q = ua / ub;
    rem = ua % ub;
    /* Long division appends 16 fraction bits to the whole quotient. rem is below ub before each
       step, so after doubling one subtraction is enough. 1 / 3 produces alternating bits, 21845. */
    for (i = 0; i < 16; i++) {
        rem <<= 1;
        q <<= 1;
        if (rem >= ub) { rem -= ub; q |= 1; }
    }
    return neg ? -(long)q : (long)q;
}

/* Finds the root one bit at a time, taking two bits of x per step. Zero and negative input give 0. */
long fx_sqrt(long a)
{
    unsigned long rem, root, test, x;
    int i;
    if (a <= 0) return 0;
    x = a;
    rem = 0;
    root = 0;
    /* Sixteen steps use up the 32 bits of x; eight more bring in zeros and scale the root by 256,
       which 16.16 needs. FIX(16) is 2^20, its plain root 1024, and 1024 * 256 is FIX(4). */
    for (i = 0; i < 24; i++) {
        root <<= 1;
        rem = (rem << 2) | (x >> 30);
        x <<= 2;
        /* root has just been doubled, so setting its low bit raises its square by 2 * root + 1;
           the bit is kept if rem covers that. */
        test = (root << 1) + 1;
        if (rem >= test) { rem -= test; root++; }
    }
    return (long)root;
}

long fx_sin_deg(long deg)       /* degrees in 16.16 */
{
    long d, frac, a, b;
    int whole, neg;
    neg = 0;
    d = deg % FIX(360);
    /* The remainder of a negative angle is negative or zero, so one turn brings it into range: -90
       becomes 270, then 90 with neg set. */
    if (d < 0) d += FIX(360);
    if (d >= FIX(180)) { d -= FIX(180); neg = 1; }
    /* Mirrors the second quarter onto the first, leaving d between 0 and 90 degrees. */
    if (d > FIX(90)) d = FIX(180) - d;
    whole = (int)(d >> 16);
    frac = d & 0xffffL;
    a = sin_table[whole];
    /* At exactly 90 degrees there is no next entry, so the slope is zero. */
    b = whole < 90 ? sin_table[whole + 1] : a;
    a += fx_mul(b - a, frac);
    return neg ? -a : a;
}

long fx_cos_deg(long deg) { return fx_sin_deg(deg + FIX(90)); }

/* Turns the point in place; both new coordinates are worked out before either is stored, since
   each needs the old x and y. */
void rotate(long *x, long *y, long deg)
{
    long s, c, nx, ny;
    s = fx_sin_deg(deg);
    c = fx_cos_deg(deg);
    nx = fx_mul(*x, c) - fx_mul(*y, s);
    ny = fx_mul(*x, s) + fx_mul(*y, c);
    *x = nx;
    *y = ny;
}

long labs_(long v) { return v < 0 ? -v : v; }

int main()
{
    long x, y, r, s;
    int i;
    if (fx_mul(FIX(3), FIX(4)) != FIX(12)) return 1;
    if (fx_mul(FIX(-3), ONE / 2) != -98304L) return 2;
    if (fx_mul(0x18000L, 0x18000L) != 0x24000L) return 3;          /* 1.5 * 1.5 = 2.25 */
    if (fx_mul(FIX(200), FIX(-100)) != FIX(-20000)) return 4;
    if (fx_div(FIX(1), FIX(3)) != 21845L) return 5;
    if (fx_div(FIX(-10), FIX(4)) != -163840L) return 6;
    if (fx_div(FIX(7), 0) != 0x7fffffffL) return 7;
    if (fx_div(FIX(1000), 0x8000L) != FIX(2000)) return 8;
    if (fx_sqrt(FIX(16)) != FIX(4)) return 9;
    if (fx_sqrt(FIX(2)) != 92681L) return 10;
    if (fx_sqrt(FIX(30000)) != 11351168L) return 11;
    if (fx_sin_deg(FIX(30)) != sin_table[30] || fx_sin_deg(FIX(210)) != -sin_table[30]) return 12;
    if (fx_sin_deg(FIX(-90)) != -ONE || fx_cos_deg(0) != ONE) return 13;
    if (labs_(fx_sin_deg(0x2D8000L) - (sin_table[45] + sin_table[46]) / 2) > 2) return 14;   /* 45.5 degrees */
    x = FIX(10); y = 0;
    /* Twelve turns of 30 degrees make a full circle, so the point must come back to within a small
       rounding error. */
    for (i = 0; i < 12; i++) rotate(&x, &y, FIX(30));
    if (labs_(x - FIX(10)) > 200 || labs_(y) > 200) return 15;
    s = 0;
    /* Adds sin² + cos² at 25 angles, so the sum divided by 25 must be close to ONE. */
    for (i = 0; i <= 360; i += 15) s += fx_mul(fx_sin_deg(FIX(i)), fx_sin_deg(FIX(i))) + fx_mul(fx_cos_deg(FIX(i)), fx_cos_deg(FIX(i)));
    r = fx_div(s, FIX(25));
    if (labs_(r - ONE) > 16) return 16;
    return 0;
}
