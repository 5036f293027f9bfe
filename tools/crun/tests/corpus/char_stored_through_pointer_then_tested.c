/* a char assigned through a pointer, an element or a member, then tested against 0 (==, !=, !, a bare condition), is tested by its value, not by the flags the store left. */
char cs[4] = {1, 0, -1, 0};
char cd[4];
struct s { char a; char b; } S, *sp = &S;

char *copy(char *d, char *s)
{
    char *r = d;
    while ((*d++ = *s++) != 0)
        ;
    return r;
}

int length(char *s)
{
    int n = 0;
    while (*s)
        n++, s++;
    return n;
}

int main()
{
    char buf[8];
    char *p = cs, *q = cd;
    int i = 0, n;
    copy(buf, "hey");
    if (length(buf) != 3 || buf[2] != 'y') return 1;
    if ((*q = *p) == 0) return 2;
    if ((cd[1] = cs[0]) == 0) return 3;
    if ((cd[i] = cs[i]) == 0) return 4;
    if ((sp->a = cs[0]) == 0) return 5;
    if ((S.b = cs[0]) == 0) return 6;
    cd[0] = 0;
    if ((*q += 1) == 0) return 7;
    if ((cd[1] |= 1) == 0) return 8;
    if (!(*q = *p)) return 9;
    n = 0;
    p = cs;
    q = cd;
    while (*q++ = *p++)
        n++;
    if (n != 1) return 10;
    if ((cd[2] = cs[1]) != 0) return 11;
    return 0;
}
