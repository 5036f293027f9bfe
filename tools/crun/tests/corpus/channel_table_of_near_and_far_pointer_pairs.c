/* a sampler with four input channels: each channel's entry pairs a near pointer to its hot
   counters with a far pointer into its bulk sample history; the table is walked by index and
   by a pointer, and entries are rewired at run time */
#define CHANNELS 4
#define HIST 8

typedef far int *fints;

struct counters { unsigned char last; unsigned char peak; int total; };

struct channel {
    near struct counters *hot;
    far int *history;
    unsigned char at;
    char name;
};

near struct counters hot[CHANNELS];
far int history[CHANNELS][HIST];
struct channel chans[CHANNELS];

void wire(struct channel *c, int i)
{
    c->hot = &hot[i];
    c->history = history[i];
    c->at = 0;
    c->name = (char)('A' + i);
}

void record(struct channel *c, unsigned char v)
{
    near struct counters *h = c->hot;
    h->last = v;
    if (v > h->peak) h->peak = v;
    h->total += v;
    c->history[c->at] = v;
    c->at = (unsigned char)((c->at + 1) % HIST);
}

fints oldest(struct channel *c)
{
    return c->history + c->at;
}

int average(struct channel *c, int n)
{
    far int *p = c->history;
    int s = 0, i;
    for (i = 0; i < n; i++) s += p[i];
    return s / n;
}

struct channel *loudest(void)
{
    struct channel *c, *best = chans;
    for (c = chans + 1; c < chans + CHANNELS; c++)
        if (c->hot->peak > best->hot->peak) best = c;
    return best;
}

int main()
{
    int i, k;
    struct channel *c;

    for (i = 0; i < CHANNELS; i++) wire(&chans[i], i);
    for (k = 0; k < 10; k++)
        for (i = 0; i < CHANNELS; i++)
            record(&chans[i], (unsigned char)(k * (i + 1) + 10 * i));

    if (hot[0].last != 9 || hot[0].peak != 9 || hot[0].total != 45) return 1;
    if (hot[3].peak != 66 || hot[3].total != 4 * 45 + 300) return 2;
    if (history[1][0] != 26 || history[1][1] != 28 || history[1][2] != 14) return 3;
    if (chans[1].at != 2) return 4;
    if (*oldest(&chans[1]) != 14 || oldest(&chans[2]) != &history[2][2]) return 5;
    if (average(&chans[0], HIST) != (8 + 9 + 2 + 3 + 4 + 5 + 6 + 7) / 8) return 6;

    c = loudest();
    if (c != &chans[3] || c->name != 'D') return 7;

    /* channel B takes over D's counters, keeping its own history */
    chans[1].hot = chans[3].hot;
    record(&chans[1], 200);
    if (hot[3].peak != 200 || hot[1].peak != 28) return 8;
    if (loudest() != &chans[1]) return 9;
    if (history[1][2] != 200 || chans[1].hot != &hot[3]) return 10;
    chans[2].history = chans[0].history;
    record(&chans[2], 77);
    if (history[0][2] != 77 || history[2][2] != 26) return 11;
    return 0;
}
