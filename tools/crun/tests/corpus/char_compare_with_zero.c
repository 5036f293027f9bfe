/* Branches on a positive and a negative char compared with 0, starting each group after an
   overflowing addition. */
char a = 100, b = 100, s, c = 5, n = -5;

int main()
{
    s = a + b;          /* overflows: leaves V set */
    if (c < 0) return 1;
    if (c <= 0) return 2;
    if (!(c > 0)) return 3;
    if (!(c >= 0)) return 4;
    s = a + b;
    if (n > 0) return 5;
    if (n >= 0) return 6;
    if (!(n < 0)) return 7;
    if (c == 0) return 8;
    if (!(c != 0)) return 9;
    return 0;
}
