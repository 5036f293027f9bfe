/* A char compared with 0 by an ordered relation, as a value: the compare sets the flags the
   result is taken from (an overflowing add before it leaves V set). */
char a = 100, b = 100, s, c = 5, n = -5, r;
unsigned char u = 200;

int main()
{
    s = a + b;
    r = (c < 0);
    if (r != 0) return 1;
    s = a + b;
    r = (c <= 0);
    if (r != 0) return 2;
    s = a + b;
    r = (n >= 0);
    if (r != 0) return 3;
    s = a + b;
    r = (n > 0);
    if (r != 0) return 4;
    r = (u < 0);
    if (r != 0) return 5;
    r = (u >= 0);
    if (r != 1) return 6;
    r = (c == 0);
    if (r != 0) return 7;
    return 0;
}
