/* an audio mixer runs chains of effects over a window of samples kept in near memory; each
   effect is a callback taking the near window and a banked state block, the chains lie in a
   banked table of structures, and a chain's stages are swapped and bypassed through banked
   code pointers and a function that hands out the stage to run. */
typedef void (*effect)(near int *w, int n, banked int *state);

struct chain {
    effect stage[3];
    banked void (*tail)(near int *w, int n, banked int *state);
    int bypass;
};

banked struct chain chains[2];
banked int states[2][4];
near int window[8];

void gain(near int *w, int n, banked int *s)
{
    while (n-- > 0) { *w = *w * s[0] / 4; w++; }
}

void clip(near int *w, int n, banked int *s)
{
    int i;
    for (i = 0; i < n; i++) {
        if (w[i] > s[1]) { w[i] = s[1]; s[3]++; }
        if (w[i] < -s[1]) { w[i] = -s[1]; s[3]++; }
    }
}

void offset(near int *w, int n, banked int *s)
{
    int i;
    for (i = 0; i < n; i++) w[i] += s[2];
}

banked void peak(near int *w, int n, banked int *s)
{
    int i, m = 0;
    for (i = 0; i < n; i++) {
        int a = w[i] < 0 ? -w[i] : w[i];
        if (a > m) m = a;
    }
    s[3] += m * 100;
}

effect stage_to_run(banked struct chain *c, int i)
{
    return c->bypass & 1 << i ? 0 : c->stage[i];
}

int run_chain(banked struct chain *c, banked int *s, near int *w, int n)
{
    int i, ran = 0;
    effect e;

    for (i = 0; i < 3; i++) {
        e = stage_to_run(c, i);
        if (e != 0) { (*e)(w, n, s); ran++; }
    }
    if (c->tail) { c->tail(w, n, s); ran++; }
    return ran;
}

void load(near int *w, int base)
{
    int i;
    for (i = 0; i < 8; i++) w[i] = base + i * 30 - 100;
}

int main()
{
    int local[8];
    effect t;

    chains[0].stage[0] = gain;
    chains[0].stage[1] = offset;
    chains[0].stage[2] = clip;
    chains[0].tail = peak;
    chains[1].stage[0] = clip;
    chains[1].stage[1] = 0;
    chains[1].stage[2] = gain;
    chains[1].tail = 0;
    states[0][0] = 8; states[0][1] = 150; states[0][2] = 10;
    states[1][0] = 2; states[1][1] = 50; states[1][2] = 0;

    load(window, 0);
    if (run_chain(&chains[0], states[0], window, 8) != 4) return 1;
    if (window[0] != -150 || window[3] != -10 || window[7] != 150) return 2;
    if (states[0][3] != 3 + 15000) return 3;

    load(local, 20);
    if (run_chain(chains + 1, states[1], local, 8) != 2) return 4;
    if (local[0] != -25 || local[2] != -10 || local[7] != 25 || states[1][3] != 4) return 5;

    chains[0].bypass = 4;
    t = chains[0].stage[0];
    chains[0].stage[0] = chains[0].stage[1];
    chains[0].stage[1] = t;
    chains[0].tail = offset;
    load(window, 4);
    states[0][3] = 0;
    if (run_chain(&chains[0], states[0], window, 8) != 3) return 6;
    if (window[0] != -162 || window[1] != -102 || states[0][3] != 0) return 7;
    if (stage_to_run(&chains[0], 2) != 0 || stage_to_run(&chains[1], 0) != clip) return 8;
    return 0;
}
