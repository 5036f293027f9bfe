/* An unsigned int constant expression is worked out in 16 bits wherever it stands: in a long
   initializer, in a brace list of longs and in a case label, as in code. */
long s = -1U;
long t = 2U * 40000U;
long a[] = { -1U, 0 - 1U, 2U * 40000U, ~0U, 65535U + 1 };

int pick(long v)
{
    switch (v) {
    case -1U:
        return 1;
    case 2U * 40000U:
        return 2;
    case 65535U + 1:
        return 3;
    }
    return 0;
}

int main()
{
    long loc = -1U;
    static long st = ~0U;
    if (s != 65535L)
        return 1;
    if (t != 14464L)
        return 2;
    if (a[0] != 65535L || a[1] != 65535L || a[2] != 14464L || a[3] != 65535L || a[4] != 0L)
        return 3;
    if (loc != 65535L || st != 65535L)
        return 4;
    if (pick(65535L) != 1 || pick(14464L) != 2 || pick(0L) != 3 || pick(-1L) != 0)
        return 5;
    return 0;
}
