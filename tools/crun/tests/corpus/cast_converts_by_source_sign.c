/* A cast converts a value by the value's own signedness; only the result takes the target's. */
unsigned char uc = 200;
char ch = -1;
signed char sc = -1;
int x = -1;
unsigned u1;

int widen(unsigned char c)
{
    return (int)c;
}

int main()
{
    int i;
    unsigned u;
    long l;
    i = (int)uc;
    if (i != 200) return 1;
    u = (unsigned)ch;
    if (u != 65535) return 2;
    l = (long)(unsigned)x;
    if (l != 65535L) return 3;
    l = (long)uc;
    if (l != 200L) return 4;
    u1 = sc;
    if (u1 != 65535) return 5;
    if (widen(uc) != 200) return 6;
    l = (long)ch;
    if (l != -1L) return 7;
    i = (char)uc;                   /* char is signed: 200 is -56 */
    if (i != -56) return 8;
    return 0;
}
