/* parser options: -b */
/* static locals with data banked by default: kept between calls, and two of one name in two
   functions, each reached through its own bank entry. */
int next(void)
{
    static int n = 10;
    n++;
    return n;
}

int other(void)
{
    static int n = 100;
    n += 2;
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
    if (other() != 102 || other() != 104) return 2;
    if (next() != 14) return 3;
    total(100000L);
    if (total(5L) != 100005L) return 4;
    return 0;
}
