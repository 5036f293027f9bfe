/* a dice game's statistics kept in static locals of each placement: a near tally, a banked
   history, a constant table of face weights and plain counters; the functions hand back
   pointers to their statics, which the caller reads, steps and compares */
typedef banked int *bcount;

static unsigned seed = 7;

int roll(void)
{
    seed = seed * 75 + 74;
    return (int)(seed >> 4 & 0x7FFF) % 6 + 1;
}

int *tally(int face)
{
    static int counts[7];
    if (face >= 1 && face <= 6) counts[face]++;
    return counts;
}

bcount history(int face)
{
    static banked int last[8];
    static banked int *at = last;
    if (face) {
        *at = face;
        if (++at == last + 8) at = last;
    }
    return last;
}

near int *streak(int face)
{
    static near int run[2];
    static int prev;
    if (face == prev) run[0]++;
    else run[0] = 1;
    if (run[0] > run[1]) run[1] = run[0];
    prev = face;
    return run;
}

int weight(int face)
{
    static const int weights[7] = { 0, 1, 1, 2, 2, 3, 5 };
    static const int *heavy = &weights[6];
    static banked const int *light = weights + 1;
    if (face == 0) return *heavy * 10 + *light;
    return weights[face];
}

int main()
{
    int i, f, score = 0, total = 0;
    int *t;
    bcount h;
    near int *s;
    int seen[7];

    for (i = 0; i < 7; i++) seen[i] = 0;
    for (i = 0; i < 20; i++) {
        f = roll();
        seen[f]++;
        tally(f);
        history(f);
        streak(f);
        score += weight(f);
    }
    t = tally(0);
    for (i = 1; i <= 6; i++) {
        if (t[i] != seen[i]) return 1;
        total += t[i];
    }
    if (total != 20) return 2;
    h = history(0);
    for (i = 0; i < 8; i++)
        if (h[i] < 1 || h[i] > 6) return 3;
    if (&h[3] - h != 3 || h + 8 <= &h[7]) return 4;
    s = streak(f);
    if (s[0] < 2 || s[1] < s[0]) return 5;
    if (weight(0) != 51) return 6;
    for (i = 1, total = 0; i <= 6; i++) total += seen[i] * weight(i);
    if (total != score) return 7;
    return 0;
}
