/* room bookings: each room keeps its bookings in start order on a list of banked nodes; new
   bookings are put in place by walking a banked pointer to the link that should change, clashes
   are refused, cancellations unlink through the same walk and free nodes go back to a pool. */
#define NODES 16

struct booking {
    int start, end;             /* minutes from midnight, end not included */
    char who;
    banked struct booking *next;
};

typedef banked struct booking *bref;
typedef banked bref *blink;

struct room {
    char name[6];
    bref first;
    long minutes;
};

banked struct booking nodes[NODES];
bref spare;

void init_pool(void)
{
    int i;
    spare = 0;
    for (i = NODES - 1; i >= 0; i--) {
        nodes[i].next = spare;
        spare = &nodes[i];
    }
}

/* the link a booking starting at start belongs at */
blink place(blink at, int start)
{
    while (*at && (*at)->start < start) at = &(*at)->next;
    return at;
}

int book(banked struct room *r, int start, int end, char who)
{
    blink at = place(&r->first, start);
    bref b;
    blink before;
    if (end <= start || !spare) return 0;
    if (*at && (*at)->start < end) return 0;
    for (before = &r->first; *before && *before != *at; before = &(*before)->next)
        if ((*before)->end > start && (*before)->next == *at) return 0;
    b = spare;
    spare = spare->next;
    b->start = start;
    b->end = end;
    b->who = who;
    b->next = *at;
    *at = b;
    r->minutes += end - start;
    return 1;
}

int cancel(banked struct room *r, char who)
{
    blink at = &r->first;
    int n = 0;
    while (*at) {
        if ((*at)->who == who) {
            bref gone = *at;
            *at = gone->next;
            r->minutes -= gone->end - gone->start;
            gone->next = spare;
            spare = gone;
            n++;
        } else
            at = &(*at)->next;
    }
    return n;
}

int order(banked struct room *r, char *out)
{
    bref b;
    int n = 0;
    for (b = r->first; b; b = b->next) out[n++] = b->who;
    out[n] = 0;
    return n;
}

int main(void)
{
    struct room rooms[2];
    char seen[NODES + 1];
    int i, ok = 0;
    init_pool();
    for (i = 0; i < 2; i++) {
        rooms[i].first = 0;
        rooms[i].minutes = 0;
        rooms[i].name[0] = (char)('A' + i);
        rooms[i].name[1] = 0;
    }
    ok += book(&rooms[0], 600, 660, 'a');
    ok += book(&rooms[0], 540, 600, 'b');
    ok += book(&rooms[0], 720, 780, 'c');
    ok += book(&rooms[0], 650, 700, 'x');       /* clashes with a */
    ok += book(&rooms[0], 660, 720, 'd');
    ok += book(&rooms[0], 500, 545, 'y');       /* clashes with b */
    ok += book(&rooms[1], 600, 1320, 'e');
    ok += book(&rooms[0], 780, 800, 'a');
    if (ok != 6) return 1;
    if (order(&rooms[0], seen) != 5 || seen[0] != 'b' || seen[1] != 'a' || seen[4] != 'a') return 2;
    if (rooms[0].minutes != 260 || rooms[1].minutes != 720) return 3;
    if (cancel(&rooms[0], 'a') != 2 || rooms[0].minutes != 180) return 4;
    if (order(&rooms[0], seen) != 3 || seen[1] != 'd') return 5;
    if (!book(&rooms[0], 600, 660, 'f') || order(&rooms[0], seen) != 4 || seen[1] != 'f') return 6;
    for (i = 0; spare; i++) spare = spare->next;
    if (i != NODES - 5) return 7;
    return 0;
}
