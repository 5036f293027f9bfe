/* += -= *= /= %= <<= >>= &= |= ^= on int, char and long variables. */
int main()
{
    int i;
    char c;
    long l;
    i = 100;
    i += 5;
    i -= 10;
    i *= 3;
    i /= 4;
    i %= 50;
    if (i != 21) return 1;
    i <<= 3;
    i >>= 1;
    /* By here i is 84 (0x54): the mask leaves 0x14, and the next two steps give 0x114 and then
       0x15. */
    i &= 0x3C;
    i |= 0x100;
    i ^= 0x101;
    if (i != 0x15) return 2;
    c = 10;
    c += 20;
    c *= 4;
    if (c != 120) return 3;
    /* 130 is outside the range of a signed char, but the result, -10, fits. */
    c -= 130;
    if (c != -10) return 4;
    l = 100000L;
    l += 50000L;
    l *= 2L;
    l /= 3L;
    l -= 1L;
    if (l != 99999L) return 5;
    l <<= 4;
    l >>= 2;
    l |= 1L;
    if (l != 399997L) return 6;
    return 0;
}
