/* a music player: each channel steps through a song of patterns kept in a bank; the song is a
   table of banked pointers to the patterns (itself in a bank), a channel keeps a banked
   pointer into it and one into the pattern playing, and each note's effect byte picks a
   far handler from a table that changes the channel's volume or pitch. */
#define PATTERNS 4
#define PLEN 16

typedef banked unsigned char *pattern;

struct channel {
    banked pattern *song;
    pattern pos;
    int row;
    int pitch;
    int volume;
    long played;
};

typedef far void (*effect)(struct channel *, int);

banked unsigned char pattern_store[PATTERNS][PLEN * 2];
banked pattern song_a[6];
banked pattern song_b[3];

far void fx_none(struct channel *c, int arg) { }
far void fx_slide(struct channel *c, int arg) { c->pitch += arg - 8; }
far void fx_volume(struct channel *c, int arg) { c->volume = arg * 4; }
far void fx_fade(struct channel *c, int arg) { if (c->volume > arg) c->volume -= arg; else c->volume = 0; }

effect effects[4];

/* one row: a note byte and an effect byte (the handler in its high nibble) */
int step(struct channel *c)
{
    unsigned char note, fx;
    if (*c->song == 0) return 0;
    if (c->row == PLEN) {
        c->song++;
        c->row = 0;
        if (*c->song == 0) return 0;
        c->pos = *c->song;
    }
    note = c->pos[0];
    fx = c->pos[1];
    c->pos += 2;
    c->row++;
    if (note) c->pitch = (int)note * 8;
    effects[(fx >> 4) & 3](c, fx & 15);
    c->played += (long)c->pitch * c->volume;
    return 1;
}

void start(struct channel *c, banked pattern *song)
{
    c->song = song;
    c->pos = song[0];
    c->row = 0;
    c->pitch = 0;
    c->volume = 32;
    c->played = 0;
}

int main()
{
    struct channel ch[2], saved;
    int p, r, steps;
    effects[0] = fx_none;
    effects[1] = fx_slide;
    effects[2] = fx_volume;
    effects[3] = fx_fade;
    for (p = 0; p < PATTERNS; p++)
        for (r = 0; r < PLEN; r++) {
            pattern_store[p][2 * r] = (unsigned char)((r % 4) == 0 ? 40 + p * 5 + r : 0);
            pattern_store[p][2 * r + 1] = (unsigned char)((r % 3) << 4 | (p + r) % 10);
        }
    song_a[0] = pattern_store[0];
    song_a[1] = pattern_store[2];
    song_a[2] = pattern_store[1];
    song_a[3] = pattern_store[2];
    song_a[4] = pattern_store[3];
    song_a[5] = 0;
    song_b[0] = pattern_store[3];
    song_b[1] = pattern_store[3];
    song_b[2] = 0;
    start(&ch[0], song_a);
    start(&ch[1], song_b);
    steps = 0;
    while (step(&ch[0]) | step(&ch[1])) {
        steps++;
        if (steps == 20) saved = ch[1];
    }
    if (steps != 5 * PLEN) return 1;
    if (ch[0].song != song_a + 5 || ch[1].song != song_b + 2) return 2;
    if (saved.row != 4 || saved.pos != pattern_store[3] + 8 || saved.song != song_b + 1) return 3;
    {
        /* the same song worked out here, without the tables */
        long expect = 0;
        int order[5] = { 0, 2, 1, 2, 3 }, pitch = 0, volume = 32, k;
        for (k = 0; k < 5; k++)
            for (r = 0; r < PLEN; r++) {
                int pp = order[k], fx = r % 3, arg = (pp + r) % 10;
                if (r % 4 == 0) pitch = (40 + pp * 5 + r) * 8;
                if (fx == 1) pitch += arg - 8;
                if (fx == 2) volume = arg * 4;
                expect += (long)pitch * volume;
            }
        if (ch[0].played != expect) return 4;
    }
    if (ch[1].volume != ch[0].volume || ch[1].played == 0) return 5;
    return 0;
}
