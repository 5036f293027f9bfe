/* static locals of each placement: plain, constant (with and without an initializer),
   banked, near and in a user section, each keeping its value between calls, some of them
   returned through pointers to callers that read and write them */
.sname user_section_7 memo

int next_id(void)
{
    static int id = 100;
    return id++;
}

typedef banked long *blong;

/* factorials remembered in a banked table */
long factorial(int n)
{
    static banked long known[13];
    static int filled = 1;
    if (known[0] == 0) known[0] = 1;
    while (filled <= n) {
        known[filled] = known[filled - 1] * filled;
        filled++;
    }
    return known[n];
}

blong factorial_cell(int n)
{
    static banked long cells[4];
    if (cells[0] == 0) cells[0] = cells[1] = 1L, cells[2] = 2L, cells[3] = 6L;
    return &cells[n & 3];
}

/* fibonacci numbers remembered in a user section */
unsigned int fib(int n)
{
    static user_7 unsigned int seen[24];
    if (n < 2) return n;
    if (seen[n] == 0) seen[n] = fib(n - 1) + fib(n - 2);
    return seen[n];
}

int hits(int reset)
{
    static near unsigned char count;
    if (reset) count = 0; else count++;
    return count;
}

const char *weekday(int d)
{
    static const char *const names[7] = { "sun", "mon", "tue", "wed", "thu", "fri", "sat" };
    return names[d % 7];
}

int zero_sum(void)
{
    static const int unset[5];
    int i, s = 0;
    for (i = 0; i < 5; i++) s += unset[i];
    return s;
}

char *scratch(void)
{
    static char buf[6];
    return buf;
}

int main()
{
    blong c;
    char *s;
    int i;

    if (next_id() != 100 || next_id() != 101 || next_id() != 102) return 1;
    if (factorial(5) != 120L || factorial(12) != 479001600L || factorial(3) != 6L) return 2;

    c = factorial_cell(3);
    *c *= 4;
    if (*factorial_cell(7) != 24L || factorial_cell(2)[0] != 2L) return 3;

    if (fib(10) != 55 || fib(23) != 28657u || fib(20) != 6765) return 4;

    for (i = 0; i < 5; i++) hits(0);
    if (hits(0) != 6 || hits(1) != 0 || hits(0) != 1) return 5;

    if (weekday(3)[0] != 'w' || weekday(13)[1] != 'a' || weekday(7) != weekday(0)) return 6;
    if (zero_sum() != 0) return 7;

    s = scratch();
    s[0] = 'o'; s[1] = 'k'; s[2] = 0;
    if (scratch()[1] != 'k' || scratch() != s) return 8;
    return 0;
}
