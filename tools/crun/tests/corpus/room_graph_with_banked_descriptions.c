/* a text-adventure room graph: rooms hold banked pointers to their descriptions and plain
   pointers to the rooms beside them; a walk follows the exits, reads the descriptions through
   the members (copied, passed, indexed, stepped) and counts what it saw. */
#define NORTH 0
#define EAST 1
#define SOUTH 2
#define WEST 3

typedef banked char *btext;

struct room {
    banked char *desc;
    struct room *exits[4];
    unsigned char visited;
    char key;
};

banked char text[64];
struct room rooms[4];

/* copies s into the banked text area at *at, returns where it starts (a banked pointer: the
   typedef names the result's kind) */
btext keep(char *s, int *at)
{
    banked char *start = text + *at;
    while (*s) text[(*at)++] = *s++;
    text[(*at)++] = 0;
    return start;
}

int length(banked char *s)
{
    int n = 0;
    while (*s++) n++;
    return n;
}

int count_char(struct room *r, char c)
{
    int n = 0;
    banked char *p = r->desc;
    while (*p) {
        if (*p == c) n++;
        p++;
    }
    return n;
}

void link(struct room *a, int dir, struct room *b)
{
    a->exits[dir] = b;
    b->exits[(dir + 2) & 3] = a;
}

struct room *go(struct room *here, int dir)
{
    struct room *next = here->exits[dir];
    if (next == 0) return here;
    next->visited++;
    return next;
}

int main()
{
    int at = 0, i, total = 0;
    struct room *here;
    char moves[] = { NORTH, EAST, SOUTH, SOUTH, WEST, NORTH, EAST, WEST };
    for (i = 0; i < 4; i++) {
        int d;
        for (d = 0; d < 4; d++) rooms[i].exits[d] = 0;
        rooms[i].visited = 0;
    }
    rooms[0].desc = keep("a damp cellar", &at);
    rooms[1].desc = keep("a hall", &at);
    rooms[2].desc = keep("a library of old maps", &at);
    rooms[3].desc = keep("a garden", &at);
    for (i = 0; i < 4; i++) rooms[i].key = rooms[i].desc[2];
    link(&rooms[0], NORTH, &rooms[1]);
    link(&rooms[1], EAST, &rooms[2]);
    link(&rooms[2], SOUTH, &rooms[3]);
    here = &rooms[0];
    for (i = 0; i < 8; i++) {
        here = go(here, moves[i]);
        total += length(here->desc);
    }
    /* cellar -N-> hall -E-> library -S-> garden -S-> (none) garden -W-> (none) garden
       -N-> library -E-> (none) library -W-> hall */
    if (here != &rooms[1]) return 1;
    if (rooms[2].visited != 2 || rooms[3].visited != 1 || rooms[1].visited != 2) return 2;
    if (total != 6 + 21 + 8 + 8 + 8 + 21 + 21 + 6) return 3;
    if (count_char(&rooms[2], 'a') != 3) return 4;
    if (rooms[0].key != 'd' || rooms[3].key != 'g') return 5;
    if (length(rooms[3].desc) != 8) return 6;
    if (rooms[1].exits[WEST] != 0 || rooms[1].exits[SOUTH] != &rooms[0]) return 7;
    /* a description stepped through its member */
    rooms[1].desc += 2;
    if (*rooms[1].desc != 'h' || length(rooms[1].desc) != 4) return 8;
    rooms[1].desc[0] = 'w';
    if (text[14 + 2] != 'w') return 9;
    if (at != 14 + 7 + 22 + 9) return 10;
    return 0;
}
