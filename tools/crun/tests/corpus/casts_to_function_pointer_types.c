/* Handlers kept as untyped pointers in a table, a structure and behind a lookup routine are
   called through casts to pointer-to-function type names, written out and through typedef
   names: the cast's parameter list converts the arguments (a char stays a char), results of
   char, int, long, pointer and no type come back, and calls stand in conditions and loops. */
typedef int (*unary)(int);
typedef void (*action)(void);
typedef char *(*stepper)(char *);

int hits;

int twice(int x) { return x + x; }
int thrice(int x) { return 3 * x; }
int sum3(char a, int b, long c) { return a + b + (int)c; }
long widen(char c) { return c * 1000L; }
void bump(void) { hits++; }
char *next(char *s) { return s + 1; }
unsigned char low(unsigned x) { return x & 0xFF; }
char first(char *s) { return s[0]; }

struct slot {
    char tag;
    void *fn;
};

void *table[6];

void *lookup(int i)
{
    return table[i];
}

int apply(unary f, int v)
{
    return f(v);
}

int main()
{
    struct slot s;
    struct slot *sp;
    void *p;
    void **pp;
    unary u;
    int (*f)(int);
    char text[3];
    char c;
    long l;
    int i;
    int r;
    text[0] = 'a';
    text[1] = 'b';
    text[2] = 0;
    c = 3;
    table[0] = (void *)twice;
    table[1] = (void *)thrice;
    table[2] = (void *)sum3;
    table[3] = (void *)widen;
    table[4] = (void *)bump;
    table[5] = (void *)first;

    if (((int (*)(char, int, long))table[2])(c, 100, 20000L) != 20103) return 1;
    l = ((long (*)(char))table[3])(c);
    if (l != 3000L) return 2;
    ((void (*)(void))table[4])();
    ((action)table[4])();
    if (hits != 2) return 3;

    p = (void *)next;
    if (*((stepper)p)(text) != 'b') return 4;
    if (*((char *(*)(char *))p)(text + 1) != 0) return 5;

    f = (int (*)(int))table[0];
    if (f(21) != 42) return 6;
    u = (unary)table[1];
    if (apply(u, 5) != 15) return 7;
    if (apply((unary)table[0], 6) != 12) return 8;
    if (apply((int (*)(int))lookup(1), 7) != 21) return 9;

    p = (void *)low;
    s.fn = p;
    sp = &s;
    if (((unsigned char (*)(unsigned))s.fn)(0x1234) != 0x34) return 10;
    if (((unsigned char (*)(unsigned))sp->fn)(0x2345) != 0x45) return 11;

    r = 0;
    for (i = 0; i < 2; i++) r += ((unary)table[i])(i + 1);
    if (r != 2 + 6) return 12;
    pp = &table[1];
    if (((unary)*pp)(5) != 15) return 13;
    if (((char (*)(char *))lookup(5))("xy") != 'x') return 14;
    i = 1;
    if (((unary)table[i])(((unary)table[i - 1])(2)) != 12) return 15;

    hits = 0;
    while (((int (*)(int))table[0])(hits) < 8) hits++;
    if (hits != 4) return 16;
    if ((unary)table[1] != u) return 17;
    if (((int (*)(int))twice)(4) != 8) return 18;
    return 0;
}
