/* a symbol table: the entries and the text of their names lie in a bank, each bucket of the
   table holds a chain of banked entries; names are folded to lower case in a near scratch
   buffer before hashing, and the table grows from 4 to 8 buckets by relinking its entries. */
#define MAXENT 14
#define TEXT 96

struct sym {
    banked char *name;
    int value;
    /* Holds the full 8-bit hash, before the modulo, so grow can rebucket an entry without
       rereading its name. */
    unsigned char hash;
    unsigned char uses;
    banked struct sym *chain;
};

typedef banked struct sym *sref;

banked struct sym syms[MAXENT];
banked char text[TEXT];
/* Room for all 8 buckets from the start; only the first nbuckets are in use. */
sref buckets[8];
int nbuckets, nsyms, ntext;
near char scratch[12];

/* The cast keeps 8 bits at each step: "acc" goes 97, 34, 129, which falls in bucket 1 of 4. */
unsigned char hash_of(near char *s)
{
    unsigned char h = 0;
    while (*s) h = (unsigned char)(h * 31 + *s++);
    return h;
}

/* folds `s' into the scratch buffer; returns its length */
int fold(char *s)
{
    near char *d = scratch;
    /* Stops after 11 characters so the terminator fits; longer names therefore match on their
       first 11. */
    while (*s && d < scratch + sizeof scratch - 1) {
        char c = *s++;
        *d++ = c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c;
    }
    *d = 0;
    return d - scratch;
}

int same(banked char *a, near char *b)
{
    while (*a != 0 && *a == *b) a++, b++;
    return *a == *b;
}

/* Leaves the folded name in scratch, which callers may read afterwards. nbuckets must be nonzero
   by now, as it is the divisor. A hit also adds to uses. */
sref lookup(char *s)
{
    sref e;
    unsigned char h;
    fold(s);
    h = hash_of(scratch);
    for (e = buckets[h % nbuckets]; e != 0; e = e->chain)
        if (e->hash == h && same(e->name, scratch)) {
            e->uses++;
            return e;
        }
    return 0;
}

sref enter(char *s, int value)
{
    sref e = lookup(s);
    int n;
    banked char *d;
    near char *t;
    if (e != 0) {
        e->value = value;
        return e;
    }
    n = fold(s);
    /* Either limit is tested before anything changes, so a refused name leaves the table as it
       was. The extra 1 is the terminator. */
    if (nsyms == MAXENT || ntext + n + 1 > TEXT) return 0;
    e = &syms[nsyms++];
    e->name = d = &text[ntext];
    ntext += n + 1;
    for (t = scratch; (*d++ = *t++) != 0; )
        ;
    e->hash = hash_of(scratch);
    e->value = value;
    e->uses = 0;
    e->chain = buckets[e->hash % nbuckets];
    buckets[e->hash % nbuckets] = e;
    return e;
}

/* Expects exactly 4 buckets, since only four heads are saved. An entry from bucket b ends in b or
   b + 4. */
void grow(void)
{
    sref old[4], e, next;
    int i;
    for (i = 0; i < 4; i++) {
        old[i] = buckets[i];
        buckets[i] = buckets[i + 4] = 0;
    }
    nbuckets = 8;
    for (i = 0; i < 4; i++)
        for (e = old[i]; e != 0; e = next) {
            /* Must be read before the entry is pushed on its new chain, which overwrites the link. */
            next = e->chain;
            e->chain = buckets[e->hash % nbuckets];
            buckets[e->hash % nbuckets] = e;
        }
}

int chain_length(int b)
{
    int n = 0;
    sref e;
    for (e = buckets[b]; e != 0; e = e->chain) n++;
    return n;
}

int main()
{
    static char *words[] = { "Loop", "COUNT", "index", "Total", "x", "y", "Limit", "step", "Acc" };
    int i, total = 0;
    sref e;
    nbuckets = 4;
    for (i = 0; i < 9; i++)
        if (enter(words[i], i * 10) == 0) return 1;
    if (nsyms != 9) return 2;
    /* Folds to the same text as "COUNT", so the second entry is updated and none is added. */
    if (enter("count", 500) != &syms[1] || syms[1].value != 500) return 3;
    e = lookup("LOOP");
    if (e == 0 || e->value != 0 || !same(e->name, scratch) || scratch[3] != 'p') return 4;
    if (lookup("missing") != 0) return 5;
    for (i = 0; i < 4; i++) total += chain_length(i);
    if (total != 9) return 6;
    grow();
    for (i = 0, total = 0; i < 8; i++) {
        total += chain_length(i);
        for (e = buckets[i]; e != 0; e = e->chain)
            if (e->hash % nbuckets != i) return 7;
    }
    if (total != 9) return 8;
    for (i = 8; i >= 0; i--) {
        e = lookup(words[i]);
        if (e == 0 || e != syms + i) return 9;
    }
    /* The first two entries were each hit once before the loop above and once in it; the last only
       in it. */
    if (syms[0].uses != 2 || syms[1].uses != 2 || syms[8].uses != 1) return 10;
    if (text[0] != 'l' || text[5] != 'c' || ntext != 42) return 11;
    if (fold("ABCDEFGHIJKLMNOP") != 11 || scratch[10] != 'k') return 12;
    return 0;
}
