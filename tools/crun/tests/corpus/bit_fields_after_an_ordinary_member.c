/* An ordinary member between bit fields ends their unit: the fields after it lie in a unit of
   their own, behind the member, and a static initializer stores each value in its own field. */
struct S {
    unsigned a : 2;
    int i;
    unsigned b : 14;
};
struct T {
    unsigned f : 3;
    char c;
    int s : 5;
    unsigned g : 4;
    unsigned h : 7;
};
static struct S g = {1, 5, 18};
struct T tt[2] = {{5, 'x', -3, 9, 100}, {2, 'y', 7, 1, 3}};

int check_local(void)
{
    static struct S loc = {3, -2, 16383};
    if (loc.a != 3 || loc.i != -2 || loc.b != 16383)
        return 1;
    loc.b = 7;
    if (loc.i != -2 || loc.b != 7)
        return 2;
    return 0;
}

int main()
{
    struct S r;
    if (g.a != 1 || g.i != 5 || g.b != 18)
        return 1;
    if (sizeof(struct S) != 6)
        return 2;
    g.b = 1000;
    if (g.i != 5 || g.a != 1 || g.b != 1000)
        return 3;
    if (tt[0].f != 5 || tt[0].c != 'x' || tt[0].s != -3 || tt[0].g != 9 || tt[0].h != 100)
        return 4;
    if (tt[1].f != 2 || tt[1].c != 'y' || tt[1].s != 7 || tt[1].g != 1 || tt[1].h != 3)
        return 5;
    r.i = 11;
    r.b = 300;
    r.a = 2;
    if (r.i != 11 || r.b != 300 || r.a != 2)
        return 6;
    if (check_local() != 0)
        return 7;
    return 0;
}
