/* parser options: -mc */
/* Under the large code model a function pointer parameter takes three bytes: a function's
   name passed to it goes as its three-byte address, so the arguments after it are read right. */
int add(int a, int b) { return a + b; }
int mul(int a, int b) { return a * b; }
int apply(int (*f)(int, int), int x, int y) { return f(x, y); }
int later();

int main()
{
    int (*g)(int, int);
    if (apply(add, 1, 2) != 3) return 1;
    if (apply(mul, 4, 5) != 20) return 2;
    g = mul;
    if (apply(g, 3, 3) != 9) return 3;
    if (later(add, 40) != 42) return 4;
    return 0;
}

int later(f, v) int (*f)(); int v; { return (*f)(v, 2); }
