/* A string literal plus a constant, an element of one taken by '&', and a function's address
   written with '&' are address constants: they initialize pointers at file level and static
   ones in a block. */
int f(void)
{
    return 3;
}

int (*fp)(void) = &f;
int (*fq)(void) = f;
static const char *g = "Hello, world" + 7;
const char *h = &"Hello, world"[7];
char *k = "ab" "cd" + 1;
char *m = "plain";

int main()
{
    static const char *s = "Hello, world" + 7;
    const char *t = "Hello, world" + 7;
    if (fp() != 3 || fq() != 3)
        return 1;
    if (g[0] != 'w' || g[5] != 0)
        return 2;
    if (h[0] != 'w' || h[4] != 'd')
        return 3;
    if (k[0] != 'b' || k[2] != 'd' || k[3] != 0)
        return 4;
    if (m[4] != 'n')
        return 5;
    if (s[1] != 'o' || t[2] != 'r')
        return 6;
    return 0;
}
