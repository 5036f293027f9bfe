/* A call through an element, a member or a parameter, cast to long on the right of an operator
   whose left operand was saved before the call: the saved value stays for the operation. */
int ident(int v)
{
    return v;
}

int twice(int v)
{
    return v + v;
}

int (*table[2])(int);
struct unit {
    char tag;
    int (*f)(int);
} u, *up = &u;
long total = 384892975L;
long *tp = &total;

long scaled(long *src, int (*f)(int), int n)
{
    return *src / (long)f(n);
}

int main()
{
    long r;
    int i;
    table[0] = twice;
    table[1] = ident;
    u.f = twice;
    r = *tp / (long)(table[1](47));
    if (r != 8189212L) return 1;
    i = 0;
    r = *tp - (long)table[i](10);
    if (r != 384892955L) return 2;
    r = *tp / (long)u.f(5);
    if (r != 38489297L) return 3;
    if (scaled(tp, ident, 47) != 8189212L) return 4;
    r = *tp - (long)up->f(10);
    if (r != 384892955L) return 6;
    r = *tp % (long)(table[1](1000));
    if (r != 975L) return 5;
    return 0;
}
