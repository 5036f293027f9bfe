/* a symbol table for an assembler: nodes lie in a bank, chained from a table of banked
   bucket heads through banked next pointers; names are copied in from common strings,
   looked up, updated through the returned pointer and removed. */
struct sym {
    char name[8];
    int value;
    banked struct sym *next;
};

typedef banked struct sym *sref;

banked struct sym nodes[10];
banked struct sym *buckets[4];
int used;

/* The mask matches the 4 bucket heads. "loop" sums to 4360, whose low two bits give bucket 0. */
int hash(char *s)
{
    int h = 0;
    while (*s) h = h * 3 + *s++;
    return h & 3;
}

int same(banked char *a, char *b)
{
    while (*a && *a == *b) { a++; b++; }
    return *a == *b;
}

sref find(char *name)
{
    banked struct sym *s;
    for (s = buckets[hash(name)]; s; s = s->next)
        if (same(s->name, name)) return s;
    return 0;
}

/* A known name keeps its node and only its value changes; a new one goes to the head of its chain. */
sref define(char *name, int value)
{
    banked struct sym *s = find(name);
    int i, h;
    if (s) { s->value = value; return s; }
    /* Nodes are handed out in order and a removed one is not reused. */
    s = &nodes[used++];
    /* Copies at most 7 characters, leaving the eighth byte for the terminator. */
    for (i = 0; name[i] && i < 7; i++) s->name[i] = name[i];
    s->name[i] = 0;
    s->value = value;
    h = hash(name);
    s->next = buckets[h];
    buckets[h] = s;
    return s;
}

int remove_sym(char *name)
{
    /* Points at the pointer that leads to the current node, first the bucket head and then a next
       field, so unlinking the first node needs no special case. */
    banked struct sym * banked *link = &buckets[hash(name)];
    while (*link) {
        if (same((*link)->name, name)) {
            *link = (*link)->next;
            return 1;
        }
        link = &(*link)->next;
    }
    return 0;
}

int chain_length(int h)
{
    int n = 0;
    banked struct sym *s = buckets[h];
    while (s) { n++; s = s->next; }
    return n;
}

int main()
{
    static char *names[6] = { "start", "loop", "done", "temp", "ptr", "count" };
    banked struct sym *s;
    int i, total;

    for (i = 0; i < 6; i++) define(names[i], i * 100);
    if (used != 6) return 1;
    for (i = 0, total = 0; i < 4; i++) total += chain_length(i);
    if (total != 6) return 2;
    s = find("temp");
    if (s == 0 || s->value != 300 || s != &nodes[3]) return 3;
    s->value += 5;
    if (find("temp")->value != 305) return 4;
    if (define("loop", 7) != &nodes[1] || used != 6 || nodes[1].value != 7) return 5;
    if (find("nope") != 0) return 6;
    /* The order matters: the first call unlinks the node, then both the search and a second
       removal must miss. */
    if (!remove_sym("loop") || find("loop") != 0 || remove_sym("loop")) return 7;
    for (i = 0, total = 0; i < 4; i++) total += chain_length(i);
    if (total != 5) return 8;
    if (!remove_sym("start") || !remove_sym("count") || find("ptr")->value != 400) return 9;
    s = define("next", 1);
    /* Three names are gone by now, yet the new one takes the seventh node. */
    if (s != &nodes[6] || s->name[3] != 't' || find("next") != s) return 10;
    return 0;
}
