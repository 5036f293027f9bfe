/* statics and goto labels named like the labels the compiler writes for frames, loops and conditions keep their own storage and places. */
static int BOF0 = 5;
int LSC0 = 7;

int f(int a)
{
    static int ASC0 = 3;
    static int TSC0 = 4;
    int BOL0 = 1;
    ASC0 = ASC0 + 1;
    if (a)
        goto BOF1;
    while (BOL0 < 3)
        BOL0++;
    return ASC0 + TSC0 + BOF0 + BOL0;
BOF1:
    if (a > 1 && BOL0 == 1) {
        a--;
        goto PLC0;
    }
    return LSC0 + ASC0;
PLC0:
    return a * 100 + ASC0;
}

int g(void)
{
    static int BOF1 = 20;
    int n = 0;
    for (n = 0; n < 2; n++) {
        if (n == 1)
            goto FLA0;
    }
FLA0:
    return BOF1 + n;
}

int main()
{
    int ASC0 = 2;
    if (f(0) != 16) return 1;  /* ASC0 4 + TSC0 4 + BOF0 5 + BOL0 3 */
    if (f(1) != 12) return 2;  /* LSC0 7 + ASC0 5 */
    if (f(2) != 106) return 3; /* a 1 -> 100 + ASC0 6 */
    if (g() != 21) return 4;
    return ASC0 - 2;
}
