/* an audio-style filter chain: filters are banked functions, held in structures as arrays of
   banked function pointers (two stages each) beside their settings; a chain of such structures
   in common memory, a local copy of one stage table and a union that reuses the slot, each
   called through the members. */
struct filter {
    banked int (*stage[2])(int v, int k);
    int k[2];
    char name;
};

union slot {
    banked int (*fn)(int v, int k);
    long raw;
};

banked int gain(int v, int k) { return v * k; }
banked int clip(int v, int k) { return v > k ? k : v < -k ? -k : v; }
banked int shift(int v, int k) { return v / (1 << k); }
int offset(int v, int k) { return v + k; }

struct filter chain[3];

int apply(struct filter *f, int v)
{
    int i;
    for (i = 0; i < 2; i++)
        if (f->stage[i]) v = f->stage[i](v, f->k[i]);
    return v;
}

int run_chain(int v)
{
    int i;
    for (i = 0; i < 3; i++) v = apply(&chain[i], v);
    return v;
}

int main()
{
    struct filter local;
    union slot u;
    int i, samples[5] = { -300, -20, 0, 45, 900 };
    int expect[5] = { -124, -36, 4, 94, 124 };
    chain[0].stage[0] = gain;  chain[0].k[0] = 4;
    chain[0].stage[1] = shift; chain[0].k[1] = 1;
    chain[1].stage[0] = clip;  chain[1].k[0] = 130;
    chain[1].stage[1] = 0;     chain[1].k[1] = 0;
    chain[2].stage[0] = offset; chain[2].k[0] = 4;
    chain[2].stage[1] = clip;  chain[2].k[1] = 124;
    for (i = 0; i < 3; i++) chain[i].name = 'A' + i;
    for (i = 0; i < 5; i++)
        if (run_chain(samples[i]) != expect[i]) return 1 + i;
    if (chain[1].name != 'B' || chain[2].k[1] != 124) return 6;
    /* a local filter built from the chain's stages */
    local.stage[0] = chain[2].stage[1];
    local.stage[1] = chain[0].stage[0];
    local.k[0] = 10;
    local.k[1] = 3;
    local.name = 'L';
    if (apply(&local, 50) != 30) return 7;
    if (local.name != 'L') return 8;
    if (local.stage[1] != gain) return 9;
    u.fn = shift;
    if (u.fn(64, 3) != 8) return 10;
    u.fn = chain[0].stage[0];
    if ((*u.fn)(3, 5) != 15) return 11;
    return 0;
}
