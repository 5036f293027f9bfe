/* an assembler's symbol table: symbols are kept in a banked pool, chained from a table of
   banked bucket heads (which lies in a bank itself) by a hash of their names; a lookup
   returns the place of the link that holds or would hold a name, so that define and find
   share it, and a pass over the buckets sums the values in a long. */
#define BUCKETS 32
#define MAXSYM 64

struct sym {
    char name[10];
    unsigned value;
    unsigned char defined;
    banked struct sym *next;
};

typedef banked struct sym *symref;
typedef banked symref *symlink;

banked symref buckets[BUCKETS];
banked struct sym pool[MAXSYM];
int used;

unsigned hash(const char *s)
{
    unsigned h = 0;
    while (*s) h = h * 31 + (unsigned char)*s++;
    return h % BUCKETS;
}

int same(banked char *a, const char *b)
{
    while (*a && *a == *b) { a++; b++; }
    return *a == *b;
}

symlink find(const char *name)
{
    symlink link = &buckets[hash(name)];
    while (*link && !same((*link)->name, name)) link = &(*link)->next;
    return link;
}

symref define(const char *name, unsigned value)
{
    symlink link = find(name);
    symref s = *link;
    int i;
    if (!s) {
        if (used == MAXSYM) return 0;
        s = &pool[used++];
        for (i = 0; name[i] && i < 9; i++) s->name[i] = name[i];
        s->name[i] = 0;
        s->next = 0;
        s->defined = 0;
        *link = s;
    }
    if (s->defined) return 0;
    s->value = value;
    s->defined = 1;
    return s;
}

int main()
{
    static char *names[12] = { "start", "loop", "done", "table", "ptr", "count",
                               "irq", "nmi", "reset", "tmp1", "tmp2", "screen" };
    char label[8];
    long total = 0, expect = 0;
    int i, chained = 0;
    symref s;
    for (i = 0; i < BUCKETS; i++) buckets[i] = 0;
    for (i = 0; i < 12; i++) {
        if (!define(names[i], 0x0800 + i * 0x111)) return 1;
        expect += 0x0800 + i * 0x111;
    }
    /* generated labels, enough to chain several in a bucket */
    for (i = 0; i < 40; i++) {
        label[0] = 'L';
        label[1] = (char)('0' + i / 10);
        label[2] = (char)('0' + i % 10);
        label[3] = 0;
        if (!define(label, 0xC000u + i)) return 2;
        expect += 0xC000L + i;
    }
    if (used != 52) return 3;
    if (define("loop", 5) != 0) return 4;
    if (define("x", 1) == 0 || used != 53) return 5;
    expect += 1;
    for (i = 0; i < BUCKETS; i++) {
        int n = 0;
        for (s = buckets[i]; s; s = s->next) {
            total += s->value;
            n++;
        }
        if (n > 1) chained += n;
    }
    if (total != expect || chained == 0) return 6;
    s = *find("screen");
    if (!s || s->value != 0x0800 + 11 * 0x111 || s->name[5] != 'n') return 7;
    if (*find("nothere") != 0) return 8;
    if ((*find("L39"))->value != 0xC000u + 39) return 9;
    return 0;
}
