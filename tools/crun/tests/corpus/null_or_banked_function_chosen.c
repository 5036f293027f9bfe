/* A choice between the null pointer constant and a function (or a pointer to one, an element
   of a table of them) is a pointer to function of the function's kind: where code is banked it
   holds the three bytes of a banked code address, and the constant is a null pointer of that
   kind, stored, passed and compared as one. */
int sq(int x) { return x * x; }
int neg(int x) { return -x; }
int (*table[2])(int) = { sq, neg };

int apply_or(int (*f)(int), int v) { return f == 0 ? v : f(v); }

int main()
{
    int (*fp)(int);
    int c;
    c = 0;
    fp = c ? 0 : sq;
    if (fp == 0 || fp(3) != 9) return 1;
    c = 1;
    fp = c ? 0 : sq;
    if (fp != 0) return 2;
    fp = c ? neg : 0;
    if (fp(4) != -4) return 3;
    c = 0;
    fp = c ? neg : 0;
    if (fp != 0) return 4;
    if (apply_or(c ? 0 : table[1], 5) != -5) return 5;
    if (apply_or(c ? table[0] : 0, 6) != 6) return 6;
    fp = c < 0 ? 0 : table[0];
    if (fp(7) != 49) return 7;
    return 0;
}
