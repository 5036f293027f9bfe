/* The usual arithmetic conversions with operands of different signedness and width: an
   unsigned char is promoted to int, a signed and an unsigned char meet as ints, an unsigned int
   converts to long, long with unsigned int stays signed long. */
signed char sc = -56;
unsigned char uc = 200, u2 = 2, u3 = 3;
char c = -1;
int i = -10;
unsigned u = 3;
long l = -100L;
long g1 = 0L;
unsigned l2 = 0;
unsigned long ul = 10L;

int main()
{
    int r;
    long lr;
    if (!(sc < uc)) return 1;
    if (uc < sc) return 2;
    if (c == uc) return 3;          /* -1 and 200 */
    if (i / u2 != -5) return 4;
    if (i % u3 != -1) return 5;
    if (!(i < u3)) return 6;
    if (u3 > i) ; else return 7;
    r = i * u2;
    if (r != -20) return 8;
    if (l / u != -33L) return 9;
    if (l % u != -1L) return 10;
    if (!(l < u)) return 11;
    lr = -1 <= (g1 | l2);
    if (lr != 1L) return 12;
    lr = l + u;                     /* -97: the long is not made unsigned */
    if (lr != -97L) return 13;
    if (!(ul > 5)) return 14;       /* unsigned long against int */
    if (ul < 0) return 15;
    r = uc - 201;                   /* an int result: -1 */
    if (r != -1) return 16;
    if (uc == -56) return 17;       /* 200 is not -56 */
    return 0;
}
