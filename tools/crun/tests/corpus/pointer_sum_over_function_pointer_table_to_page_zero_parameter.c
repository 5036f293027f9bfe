/* parser options: -md -i */
/* A pointer to function pointers taken as a page-zero parameter: the sum over a table of
   them, an element's address and the table itself, from a global, a static and a local table. */
int dbl(int x) { return x * 2; }
int inc(int x) { return x + 1; }
int neg(int x) { return -x; }

int (*ops[3])(int) = { dbl, inc, neg };

int apply(int (**pp)(int), int v) { return (*pp)(v); }

int apply_second(int (**pp)(int), int v) { return pp[1](v); }

int main(void)
{
    static int (*st[2])(int) = { inc, dbl };
    int (*lo[2])(int);
    int (**q)(int) = ops;
    int i = 2;

    lo[0] = neg;
    lo[1] = dbl;
    if (apply(ops + 2, 5) != -5) return 1;
    if (apply(&ops[2], 5) != -5) return 2;
    if (apply(ops, 5) != 10) return 3;
    if (apply(ops + i, 7) != -7) return 4;
    if (apply(st + 1, 5) != 10) return 5;
    if (apply(&st[1], 5) != 10) return 6;
    if (apply(st, 5) != 6) return 7;
    if (apply(lo + 1, 5) != 10) return 8;
    if (apply(&lo[0], 5) != -5) return 9;
    if (apply(lo, 5) != -5) return 10;
    if (apply(q + 1, 5) != 6) return 11;
    if (apply_second(ops + 1, 4) != -4) return 12;
    if (apply_second(1 + ops, 3) != -3) return 13;
    return 0;
}
