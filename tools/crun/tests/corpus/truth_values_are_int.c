/* A comparison, !, && or || used as a value is an int 0 or 1. */
long a = 1L, b = 2L, l = 5L, z = 0L;
unsigned u = 2;
char c = 0;

int main()
{
    long r;
    int i;
    r = (a < b) - u;
    if (r != 65535L) return 1;
    r = (l || l) - u;
    if (r != 65535L) return 2;
    r = (a && b) - u;
    if (r != 65535L) return 3;
    r = !z - u;
    if (r != 65535L) return 4;
    i = !c << 8;
    if (i != 256) return 5;
    i = (c == 0) << 8;
    if (i != 256) return 6;
    r = (a > b) - 1;
    if (r != -1L) return 7;
    return 0;
}
