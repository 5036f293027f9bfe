/* Checks that negative int and long operands stay negative beside unsigned ones. */
int i = -10;
unsigned char uc = 2;
long l = -100L;
unsigned int u = 3;

int main()
{
    if (i / uc != -5) return 1;
    uc = 3;
    if (!(i < uc)) return 2;
    if (l / u != -33L) return 3;
    if (l % u != -1L) return 4;
    if (!(l < u)) return 5;
    return 0;
}
