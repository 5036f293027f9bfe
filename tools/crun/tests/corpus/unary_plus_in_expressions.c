/* Unary plus gives its operand's value: int, char, unsigned char, long and array elements,
   under unary minus, in sums and in conditions. */
int a = 5, t[3] = {1, -2, 3};
long l = 70000L;
char c = -3;
unsigned char uc = 200;

int sign(int v)
{
    int s;
    s = v < 0 ? -1 : +1;
    return s;
}

int main()
{
    int v;
    long r;
    v = +a;
    if (v != 5) return 1;
    v = -+a;
    if (v != -5) return 2;
    r = +l;
    if (r != 70000L) return 3;
    if (+l != 70000L) return 4;
    v = + +a;
    if (v != 5) return 5;
    v = +c;
    if (v != -3) return 6;
    v = +uc;
    if (v != 200) return 7;
    v = +(a * 2) + +3;
    if (v != 13) return 8;
    v = -+-a;
    if (v != 5) return 9;
    v = a - +1;
    if (v != 4) return 10;
    v = +t[1] * +t[2];
    if (v != -6) return 11;
    if (sign(-7) != -1 || sign(+7) != 1) return 12;
    r = -+l + 1;
    if (r != -69999L) return 13;
    if (+a != 5) return 14;
    return 0;
}
