/* long values compared with 0 by all six relations, at the widths' edges. */
long p = 65536L, z = 0L, n = -1L, low = -2147483647L - 1L, only_low = 1L;

int main()
{
    if (p < 0L || p <= 0L || !(p > 0L) || !(p >= 0L) || p == 0L || !(p != 0L)) return 1;
    if (z < 0L || !(z <= 0L) || z > 0L || !(z >= 0L) || !(z == 0L) || z != 0L) return 2;
    if (!(n < 0L) || !(n <= 0L) || n > 0L || n >= 0L || n == 0L || !(n != 0L)) return 3;
    if (!(low < 0L)) return 4;
    if (only_low == 0L || !(only_low > 0L)) return 5;
    return 0;
}
