/* an assembler's label table: labels lie in a bank on hash chains whose heads are a table of
   a banked structure pointer type name (which lies in a bank too); each chain is kept in name
   order by walking a banked pointer to the link to change, labels are defined, looked up,
   patched and removed, and the labels of a chain are gathered into a table on the stack. */
struct label {
    const char *name;
    unsigned value;
    int uses;
    banked struct label *next;
};

typedef banked struct label *lref;
typedef banked lref *llink;

#define BUCKETS 4

banked struct label store[10];
int stored;
lref bucket[BUCKETS];

int compare(const char *a, const char *b)
{
    while (*a && *a == *b) {
        a++;
        b++;
    }
    return *a - (int)*b;
}

int hash(const char *s)
{
    int h = 0;
    while (*s) h += *s++;
    return h & (BUCKETS - 1);
}

/* the link at which name is, or would be, kept */
llink place(const char *name)
{
    llink link = &bucket[hash(name)];
    while (*link && compare((*link)->name, name) < 0) link = &(*link)->next;
    return link;
}

lref define(const char *name, unsigned value)
{
    llink link = place(name);
    lref l;
    if (*link && compare((*link)->name, name) == 0) {
        (*link)->value = value;
        return *link;
    }
    l = &store[stored++];
    l->name = name;
    l->value = value;
    l->uses = 0;
    l->next = *link;
    *link = l;
    return l;
}

lref lookup(const char *name)
{
    lref l = *place(name);
    if (l == 0 || compare(l->name, name) != 0) return 0;
    l->uses++;
    return l;
}

int remove_label(const char *name)
{
    llink link = place(name);
    if (*link == 0 || compare((*link)->name, name) != 0) return 0;
    *link = (*link)->next;
    return 1;
}

int count_chain(int b)
{
    lref l;
    int n = 0;
    for (l = bucket[b]; l; l = l->next) n++;
    return n;
}

/* the labels of one chain, in order, into out (a table on the stack) */
int gather(int b, lref *out, int max)
{
    lref l;
    int n = 0;
    for (l = bucket[b]; l && n < max; l = l->next) out[n++] = l;
    return n;
}

int main()
{
    lref got[6];
    lref l;
    llink head;
    int i, n;
    define("loop", 0x0810);
    define("start", 0x0800);
    define("done", 0x0830);
    define("lo", 0x0004);
    define("hi", 0x0005);
    define("next", 0x0820);
    if (stored != 6) return 1;
    l = lookup("done");
    if (l == 0 || l->value != 0x0830 || l != &store[2]) return 2;
    if (lookup("exit") != 0 || lookup("lo")->value != 4) return 3;
    define("done", 0x0840);
    if (stored != 6 || lookup("done")->value != 0x0840 || store[2].uses != 2) return 4;
    for (i = 0; i < BUCKETS; i++) {
        n = gather(i, got, 6);
        if (n != count_chain(i)) return 5;
        while (--n > 0)
            if (compare(got[n - 1]->name, got[n]->name) >= 0) return 6;
    }
    head = &bucket[hash("loop")];
    n = gather(hash("loop"), got, 6);
    if (n == 0 || got[0] != *head || got[n - 1]->next != 0) return 7;
    if (!remove_label("loop") || remove_label("loop") || lookup("loop") != 0) return 8;
    if (!remove_label("start") || lookup("start") != 0) return 9;
    n = 0;
    for (i = 0; i < BUCKETS; i++) n += count_chain(i);
    if (n != 4 || lookup("next")->value != 0x0820) return 10;
    head = place("hi");
    if (*head == 0 || (*head)->value != 5 || (*head)->uses != 0) return 11;
    return 0;
}
