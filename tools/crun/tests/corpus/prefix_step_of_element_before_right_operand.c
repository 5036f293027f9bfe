/* A prefix ++ or -- on an element or a member keeps its new value while the right operand of
   the operation it stands in (an element, a member, a call, a store through a pointer) is
   computed. */
struct st {
    int count, limit;
};

struct node {
    int m, n;
    long total;
    char tag;
    unsigned bits : 4;
    unsigned more : 4;
    struct node *next;
};

int a[4], i, j, x;
long la[3];
char ca[3];
int g[3];
struct st s;
struct node nodes[2];
int calls;
int *ptrs[2];
int **pp;

int f()
{
    calls++;
    return 100;
}

int limit_reached(struct st *sp)
{
    /* The step happens on every call, even when the result is 0. With count 0 and limit 3, the
       first two calls store 1 and 2 and return 0; the third stores 3 and returns 1. */
    if (++sp->count == sp->limit) return 1;
    return 0;
}

int main()
{
    struct node *p;
    int *ip;
    int k;
    long r;
    a[0] = 10;
    a[1] = 3;
    i = 1;
    j = 0;
    /* The new value 4 has to survive while a[j] is indexed and loaded: 4 + 10 = 14. */
    x = ++a[i] + a[j];
    if (x != 14 || a[1] != 4) return 1;
    s.count = 2;
    s.limit = 3;
    if (!(++s.count == s.limit)) return 2;
    x = --a[i] - a[j];
    if (x != -7 || a[1] != 3) return 3;
    p = nodes;
    p->m = 6;
    p->n = 7;
    x = ++p->m * p->n;
    if (x != 49 || nodes[0].m != 7) return 4;
    x = ++nodes[0].m + nodes[0].n;
    if (x != 15) return 5;
    x = ++a[i] + f();
    if (x != 104 || calls != 1) return 6;
    g[1] = 5;
    ip = &k;
    /* The right operand stores through ip into k, so 6 must be held across that store: 6 + 1 = 7. */
    x = (++g[1]) + (*ip = 1);
    if (x != 7 || k != 1) return 7;
    k = 8;
    x = (--g[1]) | (*ip = k);
    if (x != 13 || g[1] != 5) return 8;
    la[1] = 69999L;
    la[2] = 2L;
    /* 69999 steps to 70000 and the product is 140000, so both the step and the multiplication need
       more than 16 bits. */
    r = ++la[1] * la[2];
    if (r != 140000L) return 9;
    ca[0] = 9;
    ca[1] = 20;
    x = ++ca[0] + ca[1];
    if (x != 30) return 10;
    p->total = 5L;
    p->tag = 'a';
    x = ++p->tag - p->m;
    if (x != 'b' - 8) return 11;
    r = --p->total + p->m;
    if (r != 12L) return 12;
    p->bits = 3;
    p->more = 4;
    /* The two fields are declared next to each other: stepping bits from 3 to 4 must leave more at
       4, giving 8. */
    x = ++p->bits + p->more;
    if (x != 8 || p->bits != 4) return 13;
    nodes[0].next = &nodes[1];
    nodes[1].m = 40;
    x = ++p->next->m + p->m;
    if (x != 49) return 14;
    s.count = 0;
    s.limit = 3;
    k = 0;
    while (!limit_reached(&s)) k++;
    if (k != 2 || s.count != 3) return 15;
    x = 0;
    /* Each pass appends a stepped element to x as decimal digits. a[3] is never assigned and stays
       0, so 11, then 110 + 5 = 115, then 1150 + 1 = 1151. */
    for (i = 0; i < 3; i++) x = x * 10 + ++a[i] + a[3];
    if (x != 1151) return 16;
    ptrs[0] = &a[2];
    pp = ptrs;
    /* The stepped value is itself a pointer: ptrs[0] drops from &a[2] to &a[1], and f() / 100
       takes off one more element, leaving a. */
    ip = --*pp - f() / 100;
    if (ip != a || ptrs[0] != &a[1]) return 17;
    x = *++*pp + a[1];
    if (x != a[2] + a[1] || ptrs[0] != &a[2]) return 18;
    return 0;
}
