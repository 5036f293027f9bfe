/* const, volatile, unsigned and int written after the type keyword mean what they mean
   before it: char const *p, int const *q, char const * const r, int volatile v, long
   unsigned u, short unsigned int h. */
char const * const greeting = "hello";
int table[3];
long unsigned total;
short unsigned int small;

int count_chars(char const *s, char c)
{
    int n;
    n = 0;
    while (*s) {
        if (*s == c)
            n++;
        s++;
    }
    return n;
}

int sum(int const *q, int n)
{
    int s;
    s = 0;
    while (n-- > 0)
        s += *q++;
    return s;
}

int main()
{
    char const *p;
    int volatile v;
    long unsigned u;
    p = greeting;
    if (count_chars(p, 'l') != 2)
        return 1;
    table[0] = 1;
    table[1] = 20;
    table[2] = 300;
    if (sum(table, 3) != 321)
        return 2;
    v = 5;
    v = v + 1;
    if (v != 6)
        return 3;
    u = 0L;
    u = u - 1L;
    if (u < 1L)
        return 4;
    total = 0L;
    total = total - 2L;
    if (total < 5L)
        return 5;
    small = 0;
    small = small - 1;
    if (small < 1)
        return 6;
    return 0;
}
