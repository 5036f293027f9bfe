/* a small list evaluator: cons cells lie in a pool in a bank and link through banked pointers;
   an expression (op arg arg ...) is evaluated recursively, its operator picking a builtin from a
   table that folds the evaluated arguments left to right. */
#define NCELLS 64

typedef banked struct cell *ref;

struct cell {
    char tag;       /* 'n' number, 'o' operator, 'p' pair */
    long num;
    ref car;
    ref cdr;
};

typedef long (*builtin)(long, long);

banked struct cell pool[NCELLS];
int used;

ref mk(char tag, long num, ref car, ref cdr)
{
    ref c = &pool[used++];
    c->tag = tag;
    c->num = num;
    c->car = car;
    c->cdr = cdr;
    return c;
}

ref num(long n) { return mk('n', n, 0, 0); }
ref op(char c) { return mk('o', c, 0, 0); }
ref cons(ref a, ref d) { return mk('p', 0, a, d); }
ref list3(ref a, ref b, ref c) { return cons(a, cons(b, cons(c, 0))); }

long add(long a, long b) { return a + b; }
long sub(long a, long b) { return a - b; }
long mul(long a, long b) { return a * b; }
long most(long a, long b) { return a > b ? a : b; }

struct opdef { char name; builtin fn; };
struct opdef ops[4] = { { '+', add }, { '-', sub }, { '*', mul }, { 'm', most } };

builtin lookup(char name)
{
    int i;
    for (i = 0; i < 4; i++)
        if (ops[i].name == name) return ops[i].fn;
    return 0;
}

long eval(ref e)
{
    builtin f;
    long acc;
    ref a;
    if (e->tag == 'n') return e->num;
    if (e->car->tag != 'o') return -1;
    f = lookup((char)e->car->num);
    if (!f) return -1;
    a = e->cdr;
    acc = eval(a->car);
    for (a = a->cdr; a; a = a->cdr)
        acc = f(acc, eval(a->car));
    return acc;
}

int length(ref l) { return l ? 1 + length(l->cdr) : 0; }

/* a copy of a list whose numbers are doubled; the cells are copied whole first */
ref doubled(ref e)
{
    struct cell c;
    if (!e) return 0;
    c = *e;
    if (c.tag == 'n') return num(c.num * 2);
    if (c.tag == 'p') return cons(doubled(c.car), doubled(c.cdr));
    return mk(c.tag, c.num, c.car, c.cdr);
}

int main(void)
{
    ref e, inner, d;
    int i, count[3];

    count[0] = count[1] = count[2] = 0;
    /* (* (+ 1 2 3) (- 100 58)) */
    inner = cons(op('+'), list3(num(1), num(2), num(3)));
    e = list3(op('*'), inner, cons(op('-'), cons(num(100), cons(num(58), 0))));
    if (eval(e) != 252) return 1;
    if (length(e) != 3 || length(inner) != 4) return 2;
    d = doubled(e);
    if (eval(d) != 12L * 84) return 3;
    if (eval(e) != 252) return 4;
    /* (m 7 (* 1000 1000) 3) */
    e = cons(op('m'), list3(num(7), list3(op('*'), num(1000), num(1000)), num(3)));
    if (eval(e) != 1000000L) return 5;
    e = list3(op('?'), num(1), num(2));
    if (eval(e) != -1) return 6;
    if (used != 55) return 7;
    for (i = 0; i < used; i++)
        count[pool[i].tag == 'n' ? 0 : pool[i].tag == 'o' ? 1 : 2]++;
    if (count[0] != 16 || count[1] != 9 || count[2] != 30) return 8;
    return 0;
}
