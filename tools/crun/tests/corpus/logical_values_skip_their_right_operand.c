/* && and || used as values do not evaluate their right operand when the left one decides:
   stored, returned, passed, nested, beside ?:, inside a condition, for char, int, long and
   pointer operands, in every kind of statement. */
struct node { int key; struct node *next; };

int calls;
int pos, len;
char buf[4];

int f(int v)
{
    calls++;
    return v;
}

int refill()
{
    calls++;
    len = 2;
    pos = 0;
    return 1;
}

/* A null guard: p->key is read only when p is not null. */
int has_key(struct node *p, int k)
{
    return p && p->key == k;
}

int both(int x, int y)
{
    return x * 10 + y;
}

int main()
{
    int a = 0, v, n = 0, total = 50;
    char c = 0, d = 5;
    long l = 0L, m = 70000L;
    struct node one;
    struct node *np = 0;
    char *cp = 0;

    calls = 0;
    v = a && f(1);
    if (v != 0) return 1;
    if (calls != 0) return 2;
    v = 1 || f(1);
    if (v != 1) return 3;
    if (calls != 0) return 4;

    /* Returned: a null pointer is not followed. */
    one.key = 7;
    one.next = 0;
    if (has_key(np, 7) != 0) return 5;
    if (has_key(&one, 7) != 1) return 6;
    if (has_key(&one, 8) != 0) return 7;

    /* Arguments. */
    if (both(a && f(1), d || f(1)) != 1) return 8;
    if (calls != 0) return 9;

    /* Nested, both ways. */
    v = a && (f(1) || f(2));
    if (v != 0 || calls != 0) return 10;
    v = d && (c || f(3));
    if (v != 1 || calls != 1) return 11;
    v = (a || c) || (f(0) && f(4));
    if (v != 0 || calls != 2) return 12;

    /* Beside the conditional operator. */
    calls = 0;
    v = (a && f(1)) ? 10 : 20;
    if (v != 20 || calls != 0) return 13;
    v = d ? c || f(0) : f(9);
    if (v != 0 || calls != 1) return 14;
    v = (c ? 1 : 0) || f(5);
    if (v != 1 || calls != 2) return 15;

    /* A value inside a condition: the chain is a value compared with another. */
    calls = 0;
    if ((a && f(1)) != 0) return 16;
    if (calls != 0) return 17;
    if ((d || f(1)) + 1 != 2) return 18;
    if (calls != 0) return 19;

    /* char, long and pointer operands. */
    v = c && f(1);
    if (v != 0) return 20;
    v = l && f(1);
    if (v != 0) return 21;
    v = m || f(1);
    if (v != 1) return 22;
    v = cp && *cp == 'x';
    if (v != 0) return 23;
    v = np != 0 && np->key == 7;
    if (v != 0) return 24;
    if (calls != 0) return 25;

    /* A buffered reader: refill only when the buffer is empty. */
    pos = 0;
    len = 3;
    v = pos < len || refill();
    if (v != 1 || calls != 0 || len != 3) return 26;
    pos = 3;
    v = pos < len || refill();
    if (v != 1 || calls != 1 || len != 2) return 27;

    /* A guard before a division. */
    v = n > 0 && total / n >= 10;
    if (v != 0) return 28;
    n = 5;
    v = n > 0 && total / n >= 10;
    if (v != 1) return 29;

    /* A statement of its own. */
    calls = 0;
    a && f(1);
    d || f(1);
    if (calls != 0) return 30;
    d && f(1);
    if (calls != 1) return 31;

    /* The value is an int. */
    if (sizeof(a && d) != sizeof(int)) return 32;

    /* In the parts of for, a switch operand, a do-while test and a comma in a condition. */
    calls = 0;
    n = 0;
    for (v = a && f(1), total = d || f(1); total < 3 && f(1); total++) n++;
    if (v != 0 || n != 2 || calls != 2) return 33;
    calls = 0;
    switch (a || f(0)) {
    case 0: n = 10; break;
    case 1: n = 11; break;
    }
    if (n != 10 || calls != 1) return 34;
    calls = 0;
    n = 0;
    do n++; while (n < 5 && (f(1) || f(2)));
    if (n != 5 || calls != 4) return 35;
    calls = 0;
    if (v = a && f(1), v) return 36;
    if (calls != 0) return 37;
    return 0;
}
