/* static locals: initialised once, kept between calls, one per function. */
int next(void)
{
    static int n = 10;
    n++;
    return n;
}

long total(long add)
{
    static long sum;
    sum += add;
    return sum;
}

int main()
{
    next();
    next();
    if (next() != 13) return 1;
    total(100000L);
    if (total(5L) != 100005L) return 2;
    return 0;
}
