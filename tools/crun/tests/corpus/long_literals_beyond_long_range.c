/* a long literal beyond a long's range (hexadecimal, octal or decimal) is an unsigned long, and an octal long literal within it is a signed long, as in C. */
long L;
long a = 0xEE6B2800L / 3;

int main()
{
    if (0xEE6B2800L / 3 != 1333333333L) return 1;
    if (0xFFFFFFFFL <= 0) return 2;
    if (0x80000000L < 1) return 3;
    if (!(-1 < 010L)) return 4;
    if (!(-1L < 0x7FFFFFFFL)) return 5;
    L = -1;
    if (!(L < 010L)) return 6;
    if (!(L < 0x10L)) return 7;
    if (4000000000L / 3 != 1333333333L) return 8;
    if (037777777777L <= 0) return 9;
    if (4000000000 / 3 != 1333333333L) return 10;
    if (3000000000 < 0) return 11;
    if (a != 1333333333L) return 12;
    return 0;
}
