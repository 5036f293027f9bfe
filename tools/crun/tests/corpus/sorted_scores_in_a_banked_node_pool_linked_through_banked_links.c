/* a high score table: the entries are nodes taken from a banked pool and kept in a list sorted
   by score, linked by banked pointers; insertion walks the links through a banked pointer to
   the link to change, which starts at the head kept in the table's own banked record. */
#define NODES 40

struct node {
    long score;
    char initials[4];
    banked struct node *next;
};

typedef banked struct node *ref;

struct table {
    ref head;
    ref free;
    int count;
};

banked struct node pool[NODES];
banked struct table scores;

void table_init(banked struct table *t)
{
    int i;
    t->head = 0;
    t->free = 0;
    for (i = NODES - 1; i >= 0; i--) {
        pool[i].next = t->free;
        t->free = &pool[i];
    }
    t->count = 0;
}

ref insert(banked struct table *t, long score, const char *who)
{
    banked ref *link = &t->head;
    ref n = t->free;
    int i;
    if (!n) return 0;
    t->free = n->next;
    n->score = score;
    for (i = 0; i < 3; i++) n->initials[i] = who[i];
    n->initials[3] = 0;
    while (*link && (*link)->score >= score)
        link = &(*link)->next;
    n->next = *link;
    *link = n;
    t->count++;
    return n;
}

/* drops every entry below the given score and gives the nodes back */
int prune(banked struct table *t, long below)
{
    banked ref *link = &t->head;
    int dropped = 0;
    while (*link) {
        ref n = *link;
        if (n->score < below) {
            *link = n->next;
            n->next = t->free;
            t->free = n;
            t->count--;
            dropped++;
        } else {
            link = &n->next;
        }
    }
    return dropped;
}

int main()
{
    static long given[10] = { 1200, 45000, 300, 99999, 45000, 7, 123456, 800, 70000, 5000 };
    static char *who[10] = { "AAA", "BOB", "CAT", "DAN", "EVE", "FAY", "GUS", "HAL", "IVY", "JOE" };
    ref n, first;
    long last;
    int i;
    table_init(&scores);
    for (i = 0; i < 10; i++)
        if (!insert(&scores, given[i], who[i])) return 1;
    if (scores.count != 10) return 2;
    last = 2000000000L;
    for (n = scores.head, i = 0; n; n = n->next, i++) {
        if (n->score > last) return 3;
        last = n->score;
    }
    if (i != 10) return 4;
    first = scores.head;
    if (first->score != 123456L || first->initials[0] != 'G') return 5;
    /* the two of 45000 keep the order they came in */
    n = first->next->next->next;
    if (n->score != 45000L || n->initials[0] != 'B' || n->next->initials[0] != 'E') return 6;
    if (prune(&scores, 1000L) != 3 || scores.count != 7) return 7;
    for (n = scores.head; n->next; n = n->next)
        ;
    if (n->score != 1200L) return 8;
    /* the freed nodes are used again, the last freed first */
    n = insert(&scores, 500000L, "ZED");
    if (n != scores.head || n->initials[2] != 'D') return 9;
    if (n - pool < 0 || n - pool >= NODES) return 10;
    return 0;
}
