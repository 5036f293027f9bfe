/* parser options: -b */
/* With every object banked by default, a banked array, the address of one of its elements and a
   plain pointer object that lives in a bank are passed to plain pointer parameters, first and
   between other arguments, and the callee reaches the elements through them. */
int values[4];
int *cursor;

int sum(int *x, int n)
{
    int s;
    s = 0;
    while (n > 0) {
        s = s + *x;
        x++;
        n--;
    }
    return s;
}

int second(int a, int *x, int b)
{
    return a + x[1] + b;
}

int main()
{
    int *p;
    int k;
    for (k = 0; k < 4; k++) values[k] = k + 10;
    p = values;
    if (sum(p, 4) != 46) return 1;
    if (sum(values, 4) != 46) return 2;
    if (sum(&values[1], 3) != 36) return 3;
    cursor = values + 2;
    if (sum(cursor, 2) != 25) return 4;
    if (second(1, values, 2) != 14) return 5;
    if (second(100, cursor, -100) != 13) return 6;
    if (second(1, &values[k - 4], 1) != 13) return 7;
    return 0;
}
