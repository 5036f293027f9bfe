/* open-addressing hash table of names with linear probing, deletion by tombstones */
#define SLOTS 32
#define EMPTY 0
#define USED 1
#define GONE 2

struct slot {
    char state;
    char name[9];
    int value;
};

struct table {
    struct slot s[SLOTS];
    int count;
    int probes;
};

/* EMPTY is 0, so this zero-initialized table starts with every slot free. */
struct table tab;

unsigned hash(const char *k)
{
    unsigned h = 5381;
    while (*k)
        h = (h << 5) + h + (unsigned char)*k++;
    return h;
}

int name_eq(const char *a, const char *b)
{
    while (*a && *a == *b)
        a++, b++;
    return *a == *b;
}

/* Copies at most 8 characters, leaving room for the terminator in name[9]: "accumulator" is kept
   as "accumula". */
void name_copy(char *d, const char *s)
{
    int n = 0;
    while (*s && n < 8)
        d[n++] = *s++;
    d[n] = 0;
}

struct slot *find(struct table *t, const char *k, int make)
{
    /* The mask replaces a remainder only while SLOTS is a power of two. */
    unsigned i = hash(k) & (SLOTS - 1);
    struct slot *tomb = 0;
    int n;

    for (n = 0; n < SLOTS; n++, i = (i + 1) & (SLOTS - 1)) {
        struct slot *p = &t->s[i];
        t->probes++;
        /* An empty slot ends the probe run, so the key is not in the table. */
        if (p->state == EMPTY) {
            if (!make)
                return 0;
            /* The first tombstone is reused only now, after the run has been searched to its end;
               taking it earlier could enter a key that lies further along a second time. */
            if (tomb)
                p = tomb;
            p->state = USED;
            name_copy(p->name, k);
            p->value = 0;
            t->count++;
            return p;
        }
        if (p->state == GONE) {
            if (!tomb)
                tomb = p;
        } else if (name_eq(p->name, k))
            return p;
    }
    return make ? tomb : 0;
}

int erase(struct table *t, const char *k)
{
    struct slot *p = find(t, k, 0);
    if (!p)
        return 0;
    /* Marking the slot EMPTY would cut the probe run and hide names stored beyond it. */
    p->state = GONE;
    t->count--;
    return 1;
}

char *words[] = { "lda", "sta", "ldx", "stx", "jmp", "jsr", "rts", "bne", "beq", "inx" };

int main()
{
    int i;
    struct slot *p;

    for (i = 0; i < 10; i++)
        find(&tab, words[i], 1)->value = i * 100 + 1;
    if (tab.count != 10) return 1;
    for (i = 9; i >= 0; i--) {
        p = find(&tab, words[i], 0);
        if (!p || p->value != i * 100 + 1) return 2;
    }
    if (find(&tab, "nop", 0)) return 3;
    if (!erase(&tab, "jmp") || erase(&tab, "jmp")) return 4;
    if (tab.count != 9 || find(&tab, "jmp", 0)) return 5;
    /* The new entry starts at 0, so 7 shows that the old value 401 is gone. */
    find(&tab, "jmp", 1)->value += 7;
    if (find(&tab, "jmp", 0)->value != 7) return 6;
    if (tab.count != 10) return 7;
    p = find(&tab, "accumulator", 1);
    if (!name_eq(p->name, "accumula") || tab.count != 11) return 8;
    /* 5381 * 33 + 97 is 177670, whose low 16 bits are 46598; the mask gives the same result for
       wider unsigned types. */
    if ((hash("a") & 0xFFFF) != 46598) return 9;
    return 0;
}
