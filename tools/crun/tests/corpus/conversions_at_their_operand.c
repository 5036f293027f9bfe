/* A value widened inside an operation whose other operand is already in __oper1 is widened by
   its own sign, not the other operand's. */
unsigned u = 0xFFFF;
long l = 0L, r;
unsigned long ul = 0L, ur;
int i = -1;

int main()
{
    r = u + (l + l);
    if (r != 65535L) return 1;
    r = l - (u | u);
    if (r != -65535L) return 2;
    ur = i + (ul + ul);
    if (ur != 0xFFFFFFFFL) return 3;
    ur = ul - (i + i);
    if (ur != 2L) return 4;
    ul = 100000L;
    ul %= (i << 10);
    if (ul != 100000L) return 5;
    return 0;
}
