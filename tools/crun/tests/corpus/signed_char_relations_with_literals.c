/* a signed char against literals at its limits and across zero. */
char lo = -128, hi = 127, m = -1;

int main()
{
    if (lo != -128) return 1;
    if (hi != 127) return 2;
    if (!(lo < hi)) return 3;
    if (!(m < 1)) return 4;
    if (m > 1) return 5;
    if (!(lo < -127)) return 6;
    if (!(hi > 126)) return 7;
    if (!(m == -1)) return 8;
    return 0;
}
