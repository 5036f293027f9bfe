/* a cache of disk blocks: the entries lie in a bank, found through hash chains of banked
   pointers and kept on a doubly linked recency list; the least recently used entry is
   reused when the cache is full. The cache's header holds banked pointers to the list ends
   and a near pointer to counters kept outside the banks. */
#define ENTRIES 6
#define BUCKETS 4

struct entry {
    int block;
    unsigned char data[4];
    banked struct entry *newer;
    banked struct entry *older;
    banked struct entry *chain;
};

struct counters {
    int hits;
    int misses;
    int evictions;
};

struct cache {
    banked struct entry *newest;
    banked struct entry *oldest;
    banked struct entry *heads[BUCKETS];
    near struct counters *count;
    int used;
};

typedef banked struct entry *eref;

banked struct entry entries[ENTRIES];
banked struct cache disk;
near struct counters tally;

void unlink_entry(eref e)
{
    if (e->newer) e->newer->older = e->older; else disk.newest = e->older;
    if (e->older) e->older->newer = e->newer; else disk.oldest = e->newer;
}

void make_newest(eref e)
{
    e->older = disk.newest;
    e->newer = 0;
    if (disk.newest) disk.newest->newer = e; else disk.oldest = e;
    disk.newest = e;
}

void unchain(eref e)
{
    banked eref *l = &disk.heads[e->block & (BUCKETS - 1)];
    while (*l != e) l = &(*l)->chain;
    *l = e->chain;
}

/* the block's data, read from "disk" (made from its number) on a miss */
eref fetch(int block)
{
    eref e;
    int i;
    for (e = disk.heads[block & (BUCKETS - 1)]; e; e = e->chain)
        if (e->block == block) {
            disk.count->hits++;
            unlink_entry(e);
            make_newest(e);
            return e;
        }
    disk.count->misses++;
    if (disk.used < ENTRIES) e = &entries[disk.used++];
    else {
        e = disk.oldest;
        disk.count->evictions++;
        unlink_entry(e);
        unchain(e);
    }
    e->block = block;
    for (i = 0; i < 4; i++) e->data[i] = block * 4 + i;
    e->chain = disk.heads[block & (BUCKETS - 1)];
    disk.heads[block & (BUCKETS - 1)] = e;
    make_newest(e);
    return e;
}

int order_sum(void)
{
    eref e;
    int s = 0, k = 1;
    for (e = disk.newest; e; e = e->older) s += e->block * k++;
    return s;
}

int backwards_matches(void)
{
    eref e;
    int n = 0;
    for (e = disk.oldest; e; e = e->newer) {
        if (e->older && e->older->newer != e) return -1;
        n++;
    }
    return n;
}

int main()
{
    static int trace[14] = { 3, 7, 3, 11, 2, 9, 7, 20, 3, 14, 2, 11, 7, 30 };
    near struct counters *c;
    eref e;
    int i, sum;

    disk.count = &tally;
    disk.newest = disk.oldest = 0;
    for (i = 0; i < BUCKETS; i++) disk.heads[i] = 0;
    disk.used = 0;
    for (i = 0, sum = 0; i < 14; i++) sum += fetch(trace[i])->data[1];
    c = disk.count;
    if (c != &tally) return 1;
    if (tally.hits != 5 || tally.misses != 9 || c->evictions != 3) return 2;
    if (disk.newest->block != 30 || disk.oldest->block != 3) return 3;
    if (backwards_matches() != ENTRIES) return 4;
    if (order_sum() != 30 + 7 * 2 + 11 * 3 + 2 * 4 + 14 * 5 + 3 * 6) return 5;
    if (sum != 4 * (3 + 7 + 3 + 11 + 2 + 9 + 7 + 20 + 3 + 14 + 2 + 11 + 7 + 30) + 14) return 6;
    e = fetch(2);
    if (e->data[3] != 11 || disk.newest != e || tally.hits != 6) return 7;
    for (i = 0; i < BUCKETS; i++) {
        for (e = disk.heads[i]; e; e = e->chain)
            if ((e->block & (BUCKETS - 1)) != i) return 8;
    }
    fetch(9);
    if (tally.evictions != 4 || disk.oldest->block != 14 || backwards_matches() != ENTRIES) return 9;
    return 0;
}
