/* / and % truncate toward zero for every sign combination, in char, int and long. */
int i7 = 7, in7 = -7, i2 = 2, in2 = -2;
/* 70000 is 3 * 23333 + 1, so the quotient is inexact and the remainder shows its sign. */
long l7 = 70000L, ln7 = -70000L, l3 = 3L, ln3 = -3L;
/* The negative cases need plain char to be signed. */
char c7 = 7, cn7 = -7, c2 = 2, cn2 = -2;

int main()
{
    if (i7 / i2 != 3) return 1;
    if (in7 / i2 != -3) return 2;
    if (i7 / in2 != -3) return 3;
    if (in7 / in2 != 3) return 4;
    if (i7 % i2 != 1) return 5;
    /* The remainder takes the dividend's sign: -7 is -3 * 2 + -1. */
    if (in7 % i2 != -1) return 6;
    if (i7 % in2 != 1) return 7;
    if (in7 % in2 != -1) return 8;
    if (l7 / l3 != 23333L) return 9;
    if (ln7 / l3 != -23333L) return 10;
    if (l7 / ln3 != -23333L) return 11;
    if (ln7 / ln3 != 23333L) return 12;
    if (ln7 % l3 != -1L) return 13;
    if (l7 % ln3 != 1L) return 14;
    if (cn7 / c2 != -3) return 15;
    if (c7 / cn2 != -3) return 16;
    if (cn7 % cn2 != -1) return 17;
    return 0;
}
