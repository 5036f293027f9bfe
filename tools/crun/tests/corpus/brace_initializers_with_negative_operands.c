/* Brace initializers with a negative divisor, dividend or shifted value store what the same
   expression computes in code (division truncates toward zero, >> of a negative int is
   arithmetic). */
int w[6] = {100 / -7, -100 / 7, -3 >> 1, 5 % -3, -5 % 3, -64 >> 3};
long lw[4] = {-32768L / -1, 5L % -3, -100000L / 7, -1L >> 4};
char cw[2] = {-100 / 3, -128 >> 2};

int main()
{
    int a, b;
    long l;
    a = 100;
    b = -7;
    if (w[0] != a / b)
        return 1;
    a = -100;
    b = 7;
    if (w[1] != a / b)
        return 2;
    a = -3;
    if (w[2] != a >> 1)
        return 3;
    a = 5;
    b = -3;
    if (w[3] != a % b)
        return 4;
    a = -5;
    b = 3;
    if (w[4] != a % b)
        return 5;
    if (w[5] != -8)
        return 6;
    l = -32768L;
    if (lw[0] != l / -1L)
        return 7;
    if (lw[1] != 2L)
        return 8;
    if (lw[2] != -14285L)
        return 9;
    if (lw[3] != -1L)
        return 10;
    if (cw[0] != -33 || cw[1] != -32)
        return 11;
    return 0;
}
