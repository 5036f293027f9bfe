/* signed and unsigned long relations, where only a high or a low half differs. */
long a = 65536L, b = 65535L, lo = -2147483647L - 1L, hi = 2147483647L;
unsigned long ua = 4294967295L, ub = 1L;

int main()
{
    if (!(a > b)) return 1;
    if (a <= b) return 2;
    if (!(lo < hi)) return 3;
    if (!(ua > ub)) return 4;
    if (!(-1L < 1L)) return 5;
    if (a == b || !(a != b)) return 6;
    if (!(b < a)) return 7;
    if (!(65537L > a)) return 8;
    return 0;
}
