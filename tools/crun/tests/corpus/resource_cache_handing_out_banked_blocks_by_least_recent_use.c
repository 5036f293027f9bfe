/* a resource cache: loaded resources lie in banked slots of 512 bytes each; a lookup gives a
   banked pointer to the bytes through the type name, loading the resource into the slot used
   least recently (a long stamp) when it is not there; the entries are copied whole to report. */
#define SLOTS 6
#define SLOT_SIZE 512

typedef banked unsigned char *bbytes;

struct entry {
    int id;
    unsigned len;
    long stamp;
    bbytes data;
};

struct cache {
    struct entry e[SLOTS];
    long clock;
    int loads, hits;
};

banked unsigned char slots[SLOTS][SLOT_SIZE];

/* makes up the resource's bytes from its number, as a loader reading a disk would */
unsigned load(bbytes to, int id)
{
    unsigned n = 100 + (id * 37) % 300, i;
    for (i = 0; i < n; i++) to[i] = (unsigned char)(id + i * 3);
    return n;
}

void cache_init(struct cache *c)
{
    int i;
    for (i = 0; i < SLOTS; i++) {
        c->e[i].id = -1;
        c->e[i].len = 0;
        c->e[i].stamp = 0;
        c->e[i].data = slots[i];
    }
    c->clock = 65530L;
    c->loads = c->hits = 0;
}

bbytes cache_get(struct cache *c, int id, unsigned *len)
{
    struct entry *oldest = &c->e[0];
    int i;
    c->clock++;
    for (i = 0; i < SLOTS; i++) {
        struct entry *e = c->e + i;
        if (e->id == id) {
            e->stamp = c->clock;
            c->hits++;
            *len = e->len;
            return e->data;
        }
        if (e->stamp < oldest->stamp) oldest = e;
    }
    oldest->id = id;
    oldest->stamp = c->clock;
    oldest->len = load(oldest->data, id);
    c->loads++;
    *len = oldest->len;
    return oldest->data;
}

unsigned sum_of(bbytes p, unsigned n)
{
    unsigned s = 0;
    bbytes end = p + n;
    while (p < end) s += *p++;
    return s;
}

int main()
{
    struct cache c;
    struct entry report;
    static int wanted[16] = { 1, 2, 3, 1, 4, 5, 6, 7, 1, 2, 8, 1, 9, 9, 3, 1 };
    unsigned len, total = 0, expect = 0;
    bbytes p;
    int i;
    cache_init(&c);
    for (i = 0; i < 16; i++) {
        unsigned k, n;
        p = cache_get(&c, wanted[i], &len);
        total += sum_of(p, len);
        n = 100 + (wanted[i] * 37) % 300;
        if (len != n) return 1;
        for (k = 0; k < n; k++) expect += (unsigned char)(wanted[i] + k * 3);
    }
    if (total != expect) return 2;
    if (c.loads != 11 || c.hits != 5) return 3;
    if (c.clock != 65546L) return 4;
    /* resource 1, used often, never left the cache */
    for (i = 0; i < SLOTS && c.e[i].id != 1; i++)
        ;
    if (i == SLOTS) return 5;
    report = c.e[i];
    if (report.data != slots[i] || report.len != 137 || report.data[1] != 4) return 6;
    p = cache_get(&c, 1, &len);
    if (p != report.data || c.hits != 6) return 7;
    if (&slots[SLOTS - 1][SLOT_SIZE - 1] - &slots[0][0] != SLOTS * SLOT_SIZE - 1) return 8;
    return 0;
}
