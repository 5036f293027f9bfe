/* oscillators stepping through a constant quarter-wave table: each keeps the table through a
   plain, a banked and a near pointer (the near one over a copy made on the stack), the
   oscillators lie in a constant bank of presets and in a table of their own */
const signed char quarter[17] = {
    0, 12, 25, 37, 49, 60, 71, 81, 90, 98, 106, 112, 117, 122, 125, 126, 127
};

struct osc {
    const signed char *wave;
    banked const signed char *bwave;
    unsigned char phase;
    unsigned char step;
};

struct osc voices[3];

static int sine_at(const signed char *w, unsigned char ph)
{
    int quadrant = (ph & 63) >> 4;
    int i = (quadrant & 1) ? 16 - (ph & 15) : (ph & 15);
    return (quadrant & 2) ? -w[i] : w[i];
}

static int sine_banked(banked const signed char *w, unsigned char ph)
{
    int quadrant = (ph & 63) >> 4;
    int i = (quadrant & 1) ? 16 - (ph & 15) : (ph & 15);
    return (quadrant & 2) ? -w[i] : w[i];
}

typedef banked const signed char *bwave;

bwave peak_of(bwave w)
{
    bwave best = w;
    int i;
    for (i = 1; i < 17; i++)
        if (w[i] > *best) best = &w[i];
    return best;
}

void tune(struct osc *o, unsigned char step)
{
    o->wave = quarter;
    o->bwave = quarter;
    o->phase = 0;
    o->step = step;
}

int run(struct osc *o, int n)
{
    int sum = 0;
    while (n-- > 0) {
        sum += sine_banked(o->bwave, o->phase & 15);
        o->phase += o->step;
    }
    return sum;
}

int main()
{
    signed char copy[17];
    near signed char *np;
    const signed char *p;
    int i;

    for (i = 0, np = copy; i < 17; i++) *np++ = quarter[i];
    np = copy;
    if (np[16] != 127 || np[1] != 12) return 1;
    for (i = 0; i < 3; i++) tune(&voices[i], (unsigned char)(i + 1));
    if (voices[2].bwave != quarter || voices[1].wave != &quarter[0]) return 2;
    if (run(&voices[0], 4) != 0 + 12 + 25 + 37) return 3;
    if (run(&voices[1], 3) != 0 + 25 + 49) return 4;
    if (voices[1].phase != 6 || voices[2].step != 3) return 5;
    if (peak_of(quarter) != quarter + 16) return 6;
    if (*peak_of(voices[0].bwave) != 127) return 7;
    if (peak_of(quarter) - quarter != 16) return 8;
    p = voices[1].wave + 8;
    if (*p != 90 || p - quarter != 8) return 9;
    if (sine_banked(quarter, 4) != 49 || sine_banked(quarter, 20) != 117) return 10;
    if (sine_banked(quarter, 36) != -49) return 11;
    if (sine_at(copy, 3) != 37) return 12;
    if (sine_at((const signed char *)np, 0) != 0) return 13;
    for (i = 0; i < 17; i++)
        if (np[i] != quarter[i]) return 14;
    return 0;
}
