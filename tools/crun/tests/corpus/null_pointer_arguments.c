/* an integer 0 passed to a pointer parameter is the null pointer: it is accepted and arrives as a pointer that compares equal to 0. */
struct s { int a; };

int count(char *p, int *q, long n, struct s *sp)
{
    int k = 0;
    if (p == 0) k += 1;
    if (q == 0) k += 2;
    if (sp == 0) k += 4;
    return k + (int)n;
}

int first(char *p)
{
    return p ? (int)*p : -1;
}

int main()
{
    char c = 'x';
    int i = 3;
    struct s S;
    if (count(0, 0, 0, 0) != 7) return 1;
    if (count(&c, 0, 10, &S) != 12) return 2;
    if (count(0, &i, 0L, 0) != 5) return 3;
    if (first(0) != -1 || first(&c) != 'x') return 4;
    return 0;
}
