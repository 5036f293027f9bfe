/* A pointer to a function compared with a function name compares addresses, and "?:" chooses
   between functions (or a function and a pointer to one) as pointers. */
int sq(int v)
{
    return v * v;
}

int neg(int v)
{
    return -v;
}

long mul(long a, long b)
{
    return a * b;
}

long add(long a, long b)
{
    return a + b;
}

long (*ops[2])(long, long) = { add, mul };

int apply(int (*f)(int), int v)
{
    return f(v);
}

int main()
{
    int (*fp)(int);
    int (*other)(int);
    int c;
    fp = sq;
    if (fp != sq) return 1;
    if (!(fp == sq)) return 2;
    if (sq != fp) return 3;
    if (fp == neg) return 4;
    if (ops[1] != mul) return 5;
    if (ops[0] == mul) return 6;
    c = 1;
    fp = c ? neg : sq;
    if (fp(3) != -3) return 7;
    c = 0;
    fp = c ? neg : sq;
    if (fp != sq) return 8;
    other = neg;
    fp = c ? sq : other;
    if (fp(4) != -4) return 9;
    if (apply(c ? sq : neg, 5) != -5) return 10;
    fp = c ? 0 : sq;
    if (fp == 0 || fp(2) != 4) return 11;
    return 0;
}
