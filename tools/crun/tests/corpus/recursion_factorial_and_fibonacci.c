/* recursion: arguments and return values through the C stack, int and long. */
int fib(int n)
{
    if (n < 2) return n;
    return fib(n - 1) + fib(n - 2);
}

long fact(int n)
{
    if (n <= 1) return 1L;
    return fact(n - 1) * n;
}

int main()
{
    if (fib(10) != 55) return 1;
    if (fib(15) != 610) return 2;
    if (fact(5) != 120L) return 3;
    if (fact(12) != 479001600L) return 4;
    return 0;
}
