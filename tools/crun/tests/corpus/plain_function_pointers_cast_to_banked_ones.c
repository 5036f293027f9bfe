/* A plain pointer to function kept in a variable, a member or a table, cast to a banked pointer
   to function where code is not banked (it points into the common code), and called through it. */
typedef int (*act)(int);
typedef banked int (*bact)(int);

int inc(int v) { return v + 1; }
int twice(int v) { return v * 2; }

struct holder { int k; act fn; } hold;
act table[2] = { inc, twice };

int call_banked(bact f, int v) { return f(v); }

int main(void)
{
    int (*f)(int);
    banked int (*bf)(int);
    bact kept[2];
    int i;

    f = inc;
    bf = (banked int (*)(int))f;
    if (bf(4) != 5) return 1;
    hold.fn = twice;
    bf = (bact)hold.fn;
    if (bf(5) != 10) return 2;
    for (i = 0; i < 2; i++) kept[i] = (bact)table[i];
    if (kept[0](7) != 8 || kept[1](7) != 14) return 3;
    if (call_banked((bact)f, 9) != 10) return 4;
    if (call_banked((banked act)table[1], 3) != 6) return 5;
    return 0;
}
