/* Parentheses around a pointer to a function (or to arrays) that only wrap it declare what
   the declarator declares without them: int ((*fp))(int), int (*(gp))(int), in globals,
   locals, members, parameters, prototypes and arrays of such pointers. */
int twice(int v)
{
    return v * 2;
}

int add(int a, int b)
{
    return a + b;
}

long doubled(long v)
{
    return v + v;
}

int ((*fp))(int);
int (*(gp))(int);
int (((*hp)))(int, int) = add;
long (*(table[2]))(long) = { doubled, doubled };
int rows[2][3];
int ((*rp))[3];

struct ops {
    int ((*run))(int);
    int (*(step))(int);
} o;

long apply(long ((*f))(long), int v);

int call_int(int (*(f))(int), int v)
{
    return f(v);
}

int main()
{
    int ((*lp))(int);
    int (*(mp))(int, int);
    int x;
    fp = twice;
    gp = twice;
    if (fp(3) != 6)
        return 1;
    if (gp(4) != 8)
        return 2;
    if (hp(1, 2) != 3)
        return 3;
    lp = twice;
    if (lp(5) != 10)
        return 4;
    mp = add;
    if (mp(300, 400) != 700)
        return 5;
    o.run = twice;
    o.step = twice;
    if (o.run(6) != 12 || o.step(7) != 14)
        return 6;
    x = 30000;
    if (apply(doubled, x) != 60000L)
        return 7;
    if (table[1](x) != 60000L)
        return 8;
    if (call_int(twice, 9) != 18)
        return 9;
    rows[1][2] = 42;
    rp = rows;
    rp++;
    if ((*rp)[2] != 42)
        return 10;
    return 0;
}

long apply(long ((*f))(long), int v)
{
    return f(v);
}
