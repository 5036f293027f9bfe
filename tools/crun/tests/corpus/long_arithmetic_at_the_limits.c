/* long arithmetic at 0x7FFFFFFF/0x80000000 and across the 16-bit boundary. */
long big = 2147483647L, one = 1L, k = 65535L;
unsigned long ul = 4294967295L;

int main()
{
    long r;
    r = big + one;
    /* The lowest long is written as a subtraction because 2147483648 does not fit a signed long. */
    if (r != -2147483647L - 1L) return 1;
    r = k + one;
    if (r != 65536L) return 2;
    /* 65535 * 65535 is 4294836225; less 4294967296 it wraps to -131071. */
    r = k * k;
    if (r != -131071L) return 3;
    r = 100000L / 7L;
    if (r != 14285L) return 4;
    /* The remainder takes the dividend's sign. */
    r = -100000L % 7L;
    if (r != -5L) return 5;
    if (ul + one != 0L) return 6;
    if (ul / 65536L != 65535L) return 7;
    r = big;
    r = r - big;
    if (r) return 8;
    r = 1000L * 1000L;
    if (r != 1000000L) return 9;
    return 0;
}
