/* Window flags: bit fields in a banked record, changed by compound operators through member pointers. */
struct wflags {
    /* The widths add up to 16 bits, so hits wraps at 1024 and layer at 16. */
    unsigned visible : 1;
    unsigned dirty : 1;
    unsigned layer : 4;
    unsigned hits : 10;
};

struct window {
    struct wflags * banked f;
    near struct wflags *nf;
    char id;
};

banked struct wflags bank_flags[2];
near struct wflags zp_flags[2];
struct window wins[2];

int layer_of(struct window *w) { return w->f->layer + w->nf->layer; }

int main()
{
    int i;
    struct window *w;
    for (i = 0; i < 2; i++) {
        wins[i].f = &bank_flags[i];
        wins[i].nf = &zp_flags[i];
        wins[i].id = (char)i;
        bank_flags[i].visible = 0;
        bank_flags[i].dirty = 0;
        bank_flags[i].layer = 1;
        bank_flags[i].hits = 0;
        /* Copies the whole record out of the bank, so both layers start at 1. */
        zp_flags[i] = bank_flags[i];
    }
    w = &wins[1];
    /* layer goes 1 + 6 = 7, then 7 | 8 = 15, filling its four bits. */
    w->f->layer += 6;
    w->f->layer |= 8;
    w->f->visible ^= 1;
    w->f->hits += 1000;
    /* 1000 + 30 = 1030 exceeds ten bits and is stored as 6. */
    w->f->hits += 30;
    w->nf->layer <<= 2;
    w->nf->dirty = w->f->visible;
    wins[0].f->layer -= 1;
    wins[0].nf->hits = w->f->hits;
    if (bank_flags[1].layer != 15) return 1;
    if (!bank_flags[1].visible || bank_flags[1].dirty) return 2;
    if (bank_flags[1].hits != (1030 & 1023)) return 3;
    if (zp_flags[1].layer != 4 || !zp_flags[1].dirty) return 4;
    if (bank_flags[0].layer != 0 || zp_flags[0].hits != 6) return 5;
    /* Window 1 gives 15 + 4; window 0 gives 0 + 1, its near layer being unchanged since the copy. */
    if (layer_of(w) != 19 || layer_of(&wins[0]) != 1) return 6;
    /* i receives the old value 6 while the field moves on to 7. */
    i = w->f->hits++;
    if (i != 6 || bank_flags[1].hits != 7) return 7;
    return 0;
}
