/* parser options: -md */
/* the address of a local (a char, an int, a structure) goes to a pointer parameter, into a
   pointer variable and into a comparison where every data pointer carries a bank byte: the
   bank byte is that of the common memory the frame lies in, never a stale one. */
struct pair { int a; char b; };

int sum(char *p, int *q)
{
    return *p + *q;
}

int fill(struct pair *s, int v)
{
    s->a = v;
    s->b = (char)(v + 1);
    return s->a + s->b;
}

int same(char *x, char *y)
{
    return x == y;
}

int main()
{
    char c = 5;
    int n = 7;
    struct pair pr;
    char *cp;
    int *ip;
    if (sum(&c, &n) != 12) return 1;
    if (fill(&pr, 20) != 41 || pr.b != 21) return 2;
    cp = &c;
    ip = &n;
    *cp = 9;
    *ip += 1;
    if (c != 9 || n != 8) return 3;
    if (cp != &c) return 4;
    if (!same(&c, cp)) return 5;
    return 0;
}
