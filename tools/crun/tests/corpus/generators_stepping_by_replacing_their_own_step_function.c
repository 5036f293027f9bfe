/* generators kept in a bank: each holds the function that yields its next value, which may
   put another function in its place (a counter that turns into a countdown, a sequence
   that ends by installing a stop function); a round robin takes one value from each live
   generator through a table of banked pointers to them. */
struct gen;
typedef banked struct gen *gref;
typedef int (*step_fn)(gref g);

struct gen {
    step_fn next;
    int a, b;
    int limit;
    int yielded;
};

banked struct gen gens[4];

int stopped(gref g) { return -1; }

int countdown(gref g)
{
    if (g->a == 0) {
        g->next = stopped;
        return -1;
    }
    return g->a--;
}

int count_up(gref g)
{
    int v = g->a++;
    if (g->a == g->limit) g->next = countdown;
    return v;
}

int fib(gref g)
{
    int v = g->a;
    int t = g->a + g->b;
    g->a = g->b;
    g->b = t;
    if (v > g->limit) {
        g->next = stopped;
        return -1;
    }
    return v;
}

int pull(gref g)
{
    int v = g->next(g);
    if (v >= 0) g->yielded++;
    return v;
}

gref start(int slot, step_fn f, int a, int b, int limit)
{
    gref g = gens + slot;
    g->next = f;
    g->a = a;
    g->b = b;
    g->limit = limit;
    g->yielded = 0;
    return g;
}

int round_robin(banked gref *live, int n, int *out, int max)
{
    int k = 0, i, v, any = 1;
    while (any && k < max) {
        any = 0;
        for (i = 0; i < n && k < max; i++) {
            if (live[i]->next == stopped) continue;
            v = pull(live[i]);
            if (v >= 0) {
                out[k++] = v;
                any = 1;
            }
        }
    }
    return k;
}

banked gref order[3];

int main()
{
    gref g;
    int out[24];
    int n, i, sum;

    g = start(0, count_up, 7, 0, 9);
    if (pull(g) != 7 || pull(g) != 8 || g->next != countdown) return 1;
    if (pull(g) != 9 || pull(g) != 8 || g->a != 7) return 2;
    for (sum = 0; (i = pull(g)) >= 0; ) sum += i;
    if (sum != 28 || g->next != stopped || g->yielded != 11) return 3;

    order[0] = start(1, fib, 0, 1, 20);
    order[1] = start(2, countdown, 3, 0, 0);
    order[2] = start(3, count_up, 0, 0, 2);
    n = round_robin(order, 3, out, 24);
    /* fib 0 1 1 2 3 5 8 13; countdown 3 2 1; count_up 0 1 then counts down 2 1 */
    if (n != 15) return 4;
    if (out[0] != 0 || out[1] != 3 || out[2] != 0 || out[3] != 1 || out[4] != 2) return 5;
    for (sum = 0, i = 0; i < n; i++) sum += out[i];
    if (sum != 33 + 6 + 4) return 6;
    if (gens[1].yielded != 8 || gens[2].yielded != 3 || gens[3].yielded != 4) return 7;
    for (i = 1; i < 4; i++)
        if (gens[i].next != stopped) return 8;
    gens[2].next = count_up;
    gens[2].a = 10;
    gens[2].limit = 12;
    if (round_robin(order + 1, 1, out, 2) != 2 || out[0] != 10 || out[1] != 11) return 9;
    return 0;
}
