/* tables of constant function pointers in each placement (common, a bank, near, static), called
   through by index and walked by pointers */
int twice(int x) { return 2 * x; }
int plus3(int x) { return x + 3; }
int negate(int x) { return -x; }

int (* const ops[3])(int) = { twice, plus3, negate };
banked int (* const bops[3])(int) = { negate, twice, plus3 };
near int (* const nops[2])(int) = { plus3, twice };
static int (* const sops[3])(int) = { plus3, negate, twice };

/* Each result feeds the next call, so the order of the table matters: with ops, 1 becomes 2, then
   5, then -5. An n of 0 returns x unchanged. */
int apply(int (* const *t)(int), int n, int x)
{
    int i;
    for (i = 0; i < n; i++) x = t[i](x);
    return x;
}

typedef banked int (*bop)(int);

/* Results are chained as in apply, but t itself is stepped: with bops, 2 becomes -2, then -4, then
   -1. */
int run_banked(banked const bop *t, int n, int x)
{
    while (n-- > 0) x = (*t++)(x);
    return x;
}

int main()
{
    int (* const *p)(int) = ops;
    if (ops[0](5) != 10 || ops[2](4) != -4) return 1;
    if (apply(ops, 3, 1) != -5) return 2;
    if (bops[1](7) != 14 || run_banked(bops, 3, 2) != -1) return 3;
    if (nops[0](1) != 4 || apply(nops, 2, 1) != 8) return 4;
    if (apply(sops, 3, 2) != -10) return 5;
    if (run_banked(bops + 1, 2, 1) != 5 || apply(sops + 1, 2, 3) != -6) return 6;
    /* p now points at plus3, so p[1] is negate, the last entry. */
    p++;
    if ((*p)(0) != 3 || p[1](9) != -9) return 7;
    if (sizeof(ops) != 3 * sizeof(ops[0]) || sizeof(nops) != 2 * sizeof(nops[1])) return 8;
    return 0;
}
