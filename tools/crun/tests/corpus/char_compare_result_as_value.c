/* Takes signed char comparisons with 0 as int values, some right after an overflowing addition. */
char a = 100, b = 100, s, c = 5, n = -5;
int r;

int main()
{
    s = a + b;
    r = (c < 0);
    if (r != 0) return 1;
    s = a + b;
    r = (n < 0);
    if (r != 1) return 2;
    r = (c >= 0);
    if (r != 1) return 3;
    r = (n > 0);
    if (r != 0) return 4;
    return 0;
}
