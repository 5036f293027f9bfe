/* A word histogram: words hashed into buckets of an open table, counts kept by compound
   assignments whose element is chosen by a call, limits checked with ++ on members, and the
   busiest words found by walking the table with a pointer. */
struct slot {
    char word[8];
    int count;
    int limit;
    char used;
};

struct slot table[16];
int lengths[9];
int probes;
int over;

int hash(char *w)
{
    int h;
    h = 0;
    while (*w) h = h * 31 + *w++;
    return h & 15;
}

int same(char *a, char *b)
{
    while (*a && *a == *b) {
        a++;
        b++;
    }
    return *a == *b;
}

int find(char *w)
{
    int i;
    char *s, *d;
    i = hash(w);
    while (table[i].used && !same(table[i].word, w)) {
        probes++;
        i = (i + 1) & 15;
    }
    if (!table[i].used) {
        table[i].used = 1;
        table[i].limit = 3;
        s = w;
        d = table[i].word;
        while ((*d++ = *s++) != 0)
            ;
    }
    return i;
}

int length(char *w)
{
    char *e;
    e = w;
    while (*e) e++;
    return e - w;
}

char text[] = "the cat and the dog and the bird saw the cat";

int main()
{
    char word[8];
    char *t, *w;
    struct slot *p, *best;
    int words, distinct, i;
    t = text;
    words = 0;
    while (*t) {
        w = word;
        while (*t && *t != ' ') *w++ = *t++;
        *w = 0;
        if (*t) t++;
        words++;
        table[find(word)].count += 1;
        lengths[length(word)] += (words, 1);
        if (++table[find(word)].limit == table[find(word)].count + 3) over++;
    }
    if (words != 11) return 1;
    distinct = 0;
    best = table;
    for (p = table; p < table + 16; p++) {
        if (!p->used) continue;
        distinct++;
        if (p->count > best->count) best = p;
    }
    if (distinct != 6) return 2;
    if (!same(best->word, "the") || best->count != 4) return 3;
    if (table[find("cat")].count != 2 || table[find("bird")].count != 1) return 4;
    if (lengths[3] != 10 || lengths[4] != 1) return 5;
    if (over != 11) return 6;
    p = table;
    i = 0;
    while (p < table + 16) i += p++->count;
    if (i != 11) return 7;
    return 0;
}
