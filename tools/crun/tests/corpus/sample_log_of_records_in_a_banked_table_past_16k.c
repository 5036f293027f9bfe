/* a data logger keeps 2400 eight-byte sample records in one banked table (19200 bytes, past
   16 KB): records are written at scattered slots and at both ends, read back through banked
   pointers stepped across the table, copied out whole, and summarised per channel. */
struct sample {
    unsigned int time;
    unsigned char channel;
    unsigned char flags;
    long level;
};

#define SLOTS 2400

banked struct sample samples[SLOTS];

typedef banked struct sample *sptr;

long totals[4];

void record(unsigned int slot, unsigned int time, int channel, long level)
{
    sptr s = &samples[slot];
    s->time = time;
    s->channel = channel;
    s->flags = 1;
    s->level = level;
}

/* the first used slot at or after p, or 0 past the end */
sptr next_used(sptr p)
{
    sptr end = samples + SLOTS;
    while (p < end && !p->flags) p++;
    return p < end ? p : 0;
}

void summarise(void)
{
    sptr p;
    int c;
    for (c = 0; c < 4; c++) totals[c] = 0;
    for (p = next_used(samples); p; p = next_used(p + 1))
        totals[p->channel & 3] += p->level;
}

int main()
{
    unsigned int i, slot;
    struct sample copy;
    sptr first, last, mid;
    long sum;

    for (i = 0, slot = 0; i < 40; i++) {
        record(slot, i * 10, i & 3, (long)i * 1000 + 7);
        slot = (slot + 601) % SLOTS;
    }
    record(SLOTS - 1, 60000u, 2, 123456L);
    record(2048, 5, 1, -50L);
    first = &samples[0];
    last = &samples[SLOTS - 1];
    mid = samples + 2048;
    if (last - first != SLOTS - 1 || mid - first != 2048) return 1;
    if (last->time != 60000u || last->level != 123456L || mid->level != -50L) return 2;
    if (samples[601].time != 10 || samples[1202].channel != 2) return 3;
    copy = samples[SLOTS - 1];
    if (copy.time != 60000u || copy.channel != 2 || copy.flags != 1) return 4;
    copy.level += 4;
    samples[1] = copy;
    if (samples[1].level != 123460L || samples[SLOTS - 1].level != 123456L) return 5;
    samples[1].flags = 0;
    *mid = *last;
    if (mid->time != 60000u || samples[2048].level != 123456L) return 6;
    mid->level = -50L;
    mid->channel = 1;
    last[-1] = *first;
    if (last[-1].flags != 1 || samples[SLOTS - 2].level != 7) return 7;
    last[-1].flags = 0;
    summarise();
    sum = totals[0] + totals[1] + totals[2] + totals[3];
    if (sum != 780000L + 280L + 123456L - 50L) return 8;
    if (totals[2] != 200070L + 123456L || totals[3] != 210070L) return 9;
    if (totals[1] != 190070L - 50L || totals[0] != 180070L) return 10;
    for (i = 0, slot = 0; i < 40; i++) {
        if (samples[slot].time != i * 10 || samples[slot].level != (long)i * 1000 + 7) return 11;
        slot = (slot + 601) % SLOTS;
    }
    if (next_used(samples + 2397) != last || next_used(last + 1) != 0) return 12;
    return 0;
}
