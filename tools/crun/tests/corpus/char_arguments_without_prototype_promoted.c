/* Without a prototype in scope a char argument is promoted to an int, as the default argument
   promotions say; a function defined with an old-style list takes its char parameters as the
   ints its callers pass, or as the chars a prototype before it passes. */
int f();
int lower();
int keep(char);
int widen(int);

int g(char c)
{
    return f(c);
}

int f(int x)
{
    return x + 100;
}

int call_first(int (*h)(), char c)
{
    return h(c);
}

int call_last(char c, int (*h)())
{
    return h(c);
}

int keep(c)
char c;
{
    int r;
    r = c;
    return r;
}

int widen(c)
char c;
{
    int r;
    r = c;
    return r;
}

int hi(c)
unsigned char c;
{
    int r;
    r = c;
    return r;
}

int calls_before_definition()
{
    char x;
    unsigned char u;
    x = -3;
    u = 200;
    if (later(x) != -2) return 1;
    if (later(-3) != -2) return 2;
    if (hi(u) != 200) return 3;
    if (lower('A') != 'a') return 4;
    return 0;
}

int main()
{
    int (*fp)();
    char m;
    if (g(-3) != 97) return 1;
    m = -128;
    fp = f;
    if (fp(m) != -28) return 2;
    if (calls_before_definition() != 0) return 3;
    if (call_first(f, -3) != 97) return 4;
    if (call_last(-3, f) != 97) return 5;
    m = -5;
    if (keep(m) != -5 || widen(m) != -5) return 6;
    return 0;
}

int later(c)
char c;
{
    int r;
    r = c;
    return r + 1;
}

int lower(c)
char c;
{
    int r;
    r = c + 32;
    return r;
}
