/* A call through the pointer a function returns converts its arguments to the parameter types
   the returned pointer's declaration names (an int widened to a long, a long cut to an int, a
   char sent as a char), whether the selector is declared first or only defined. A small
   signal-processing library picks its kernels by name. */
long scale(long v, int k) { return v * k; }
long shift(long v, int k) { return v << k; }
long bias(long v, int k) { return v + k; }

char clampc(char c, long limit)
{
    if (c > limit) return (char)limit;
    return c;
}

long (*kernel(int which))(long, int);

char (*clamp_for(int unused))(char, long)
{
    return clampc;
}

long (*kernel(int which))(long, int)
{
    switch (which) {
    case 0: return scale;
    case 1: return shift;
    }
    return bias;
}

long run(int which, int sample, char factor)
{
    return kernel(which)(sample, factor);
}

int main()
{
    int a;
    long big;
    char c;
    a = 1000;
    c = 3;
    big = 70000L;
    /* an int argument widened to the long parameter */
    if (kernel(0)(a, 3) != 3000L) return 1;
    /* a char argument widened to the int parameter */
    if (kernel(1)(a, c) != 8000L) return 2;
    /* a long argument for the int parameter is cut to it (a 16-bit int: 65538 is 2) */
    if (kernel(2)(big, 65538L) != 70002L) return 3;
    if ((*kernel(0))(-5, 2) != -10L) return 4;
    if (run(1, -3, 4) != -48L) return 5;
    if (run(0, 30000, 3) != 90000L) return 6;
    /* a char parameter and a long one */
    c = 100;
    if (clamp_for(0)(c, 50) != 50) return 7;
    if (clamp_for(1)(-20, 300) != -20) return 8;
    return 0;
}
