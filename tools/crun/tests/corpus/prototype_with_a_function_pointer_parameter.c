/* A prototype whose parameter is a pointer to a function with its own parameter list declares
   every parameter after it too: the arguments are counted and converted. */
int apply(int (*fn)(int, int), long a, char b);
long fold(long (*step)(long, char), char n, long start);

int sub(int a, int b)
{
    return a - b;
}

long addc(long acc, char c)
{
    return acc + c;
}

int main()
{
    int nine = 9;
    if (apply(sub, nine, 2) != 7) return 1;
    if (fold(addc, 3, 70000L) != 69997L) return 2;
    return 0;
}

int apply(int (*fn)(int, int), long a, char b)
{
    return fn((int)a, b);
}

long fold(long (*step)(long, char), char n, long start)
{
    char i;
    for (i = 0; i < n; i++) start = step(start, -1);
    return start;
}
