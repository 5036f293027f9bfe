/* Casts and sizeof take the words of a type name after its type keyword, and qualifiers
   after a '*', with the meaning they have in the usual order: (char const *)p,
   (int const *)q, sizeof(long unsigned), (unsigned const char)x, (char * const)p. */
char text[8];
int words[4];
char sizes[sizeof(long unsigned) + sizeof(char * const)];

int length(char const *s)
{
    int n;
    n = 0;
    while (*s++)
        n++;
    return n;
}

int total(int const *q, int n)
{
    int s;
    s = 0;
    while (n-- > 0)
        s += *q++;
    return s;
}

/* The low byte of a value, as a byte without sign. */
int low_byte(int v)
{
    return (unsigned const char)v;
}

int main()
{
    char *p;
    int *q;
    int x;
    long l;
    p = text;
    p[0] = 'a';
    p[1] = 'b';
    p[2] = 'c';
    p[3] = 0;
    if (length((char const *)p) != 3)
        return 1;
    words[0] = 100;
    words[1] = 20;
    words[2] = 3;
    q = words;
    if (total((int const *)q, 3) != 123)
        return 2;
    if (sizeof(long unsigned) != 4)
        return 3;
    if (sizeof(short unsigned int) != 2)
        return 4;
    x = 300;
    if (low_byte(x) != 44)
        return 5;
    if ((char unsigned)x != 44)
        return 6;
    x = -2;
    l = (long unsigned int)x;
    if (l != -2L)
        return 7;
    if ((long unsigned)x < 0L)
        return 8;
    if (sizeof(sizes) != 4 + sizeof(char *))
        return 9;
    if (*(char * const)(p + 1) != 'b')
        return 10;
    if ((int volatile)(char)x != -2)
        return 11;
    return 0;
}
