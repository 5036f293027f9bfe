/* A local pointer to a function initialized in its declaration, with a parameter list, next
   to other declarators of the same declaration. */
int sub(int a, int b)
{
    return a - b;
}

long scale(long v, char k)
{
    return v * k;
}

char *next(char *s)
{
    return s + 1;
}

char word[4] = "abc";

int main()
{
    int (*p)(int, int) = sub, n = 5;
    long (*q)(long, char) = scale;
    char *(*r)(char *) = next;
    static int (*sp)(int, int) = sub;
    int v;
    v = 300;
    if (p(n, 2) != 3) return 1;
    if (q(v, 3) != 900L) return 2;
    if (*r(word) != 'b') return 3;
    if (sp(1, n) != -4) return 4;
    return 0;
}
