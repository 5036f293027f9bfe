/* a hexadecimal literal from 0 to 7Fh is an unsigned char: with no signed operand beside it */
/* (for a shift: on the left) the char operation is unsigned, so 0x1D << 3 is 232, not -24 */
/* (found by the random tester); a decimal literal is a signed char, so 29 << 3 is -24 */
unsigned char l_uc;
unsigned char three = 3;
char sthree = 3;
unsigned long ul;

int main()
{
    int i;
    unsigned char r;
    l_uc = 235;
    l_uc %= (0x51 | (0x1D << (l_uc & 0x7)));
    if (l_uc != 235) return 1;
    i = 0x1D << three;
    if (i != 232) return 2;
    i = 0x1D << sthree;
    if (i != 232) return 3;
    if ((0x1D << three) < 0) return 4;
    ul = 1053748946L;
    ul &= ((0x41 << (three + 4)) + 0x5E);
    if (ul != 210L) return 5;
    r = 0x90;
    i = (0x1D << three) / (r >> 3);
    if (i != 12) return 6;
    i = 29 << three;
    if (i != -24) return 7;
    i = sthree - 0x05;
    if (i != -2) return 8;
    return 0;
}
