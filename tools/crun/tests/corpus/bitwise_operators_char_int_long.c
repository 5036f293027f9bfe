/* & | ^ ~ on char, int and long, with constants and variables. */
char c = 0x5A, d = 0x0F;
int i = 0x1234, j = 0x00FF;
long l = 0x12345678L, m = 0x0000FFFFL;

int main()
{
    char e;
    e = c & d;
    if (e != 0x0A) return 1;
    e = c | d;
    if (e != 0x5F) return 2;
    e = c ^ d;
    if (e != 0x55) return 3;
    e = ~c;
    /* 0x5A is 90, and ~90 is -91, which a signed char can hold. */
    if (e != -91) return 4;
    if ((i & j) != 0x34) return 5;
    if ((i | j) != 0x12FF) return 6;
    if ((i ^ j) != 0x12CB) return 7;
    if (~i != -4661) return 8;
    if ((l & m) != 0x5678L) return 9;
    if ((l | m) != 0x1234FFFFL) return 10;
    if ((l ^ m) != 0x1234A987L) return 11;
    /* ~x equals -x - 1, and 0x12345678 is 305419896, so a complement that missed either half of
       the long would show here. */
    if (~l != -305419897L) return 12;
    if ((i & 0xF0F0) != 0x1030) return 13;
    return 0;
}
