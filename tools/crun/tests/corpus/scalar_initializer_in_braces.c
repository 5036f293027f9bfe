/* A scalar's initializer may stand in braces, at file level, in a static local and in an
   automatic one (also between other declarators). */
int x = { 7 };
long l = { 70000L };
int *p = { &x };
char *s = { "ab" };

int main()
{
    int a = 1, y = { 8 }, b = 2;
    static int t = { 9 };
    long m = { -5L };
    if (x != 7 || l != 70000L)
        return 1;
    if (*p != 7 || s[1] != 'b')
        return 2;
    if (a != 1 || y != 8 || b != 2)
        return 3;
    if (t != 9 || m != -5L)
        return 4;
    return 0;
}
