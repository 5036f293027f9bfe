/* A right shift is arithmetic or logical by its left operand alone. */
int i = -16;
unsigned n = 2;
long l = -64L;
unsigned long ul = 0x80000000L;
unsigned u = 0x8000;
int two = 2;

int main()
{
    int r;
    long lr;
    r = i >> n;
    if (r != -4) return 1;
    lr = l >> n;
    if (lr != -16L) return 2;
    lr = ul >> two;
    if (lr != 0x20000000L) return 3;
    if ((u >> two) != 0x2000) return 4;
    r = i >> 2;
    if (r != -4) return 5;
    i >>= n;
    if (i != -4) return 6;
    return 0;
}
