/* a text adventure: the rooms lie in a near table and their exits are near pointers to other
   rooms, while the long descriptions and the item names are kept as banked strings copied in
   at start; a walk through the house reads them through banked pointers and matches words. */
typedef banked char *bstr;

enum { NORTH, EAST, SOUTH, WEST, NDIRS };

struct room {
    bstr desc;
    struct room near *exit[NDIRS];
    unsigned char item;
    unsigned char seen;
};

banked char text[1200];
near struct room rooms[5];
bstr items[4];
int used;

bstr keep(const char *s)
{
    bstr at = text + used;
    while ((text[used++] = *s++) != 0)
        ;
    return at;
}

int same(bstr a, char *b)
{
    while (*a && *a == *b) { a++; b++; }
    return *a == *b;
}

int length(bstr s)
{
    int n = 0;
    while (s[n]) n++;
    return n;
}

void link(int a, int dir, int b)
{
    rooms[a].exit[dir] = &rooms[b];
    rooms[b].exit[(dir + 2) % NDIRS] = &rooms[a];
}

struct room near *go(struct room near *at, char *word)
{
    static char *names[NDIRS] = { "north", "east", "south", "west" };
    int d;
    for (d = 0; d < NDIRS; d++)
        if (same(keep(names[d]), word) && at->exit[d])
            return at->exit[d];
    return at;
}

int main()
{
    struct room near *here;
    long letters = 0;
    int i, found = 0;
    rooms[0].desc = keep("You stand in a cold hall with a tiled floor.");
    rooms[1].desc = keep("A library, its shelves heavy with dust.");
    rooms[2].desc = keep("The kitchen smells of old bread.");
    rooms[3].desc = keep("A narrow garden, walled on every side.");
    rooms[4].desc = keep("The attic, where a lamp swings slowly.");
    items[0] = keep("nothing");
    items[1] = keep("a brass key");
    items[2] = keep("a lamp");
    items[3] = keep("a map");
    rooms[1].item = 1;
    rooms[4].item = 2;
    rooms[3].item = 3;
    link(0, NORTH, 1);
    link(0, EAST, 2);
    link(2, SOUTH, 3);
    link(1, EAST, 4);
    here = &rooms[0];
    {
        static char *walk[7] = { "north", "east", "up", "west", "south", "east", "south" };
        for (i = 0; i < 7; i++) {
            here = go(here, walk[i]);
            if (!here->seen) {
                here->seen = 1;
                letters += length(here->desc);
                if (here->item) found += here->item;
            }
        }
    }
    if (here != &rooms[3]) return 1;
    if (found != 6) return 2;
    if (letters != 44 + 39 + 32 + 38 + 38) return 3;
    if (!same(items[rooms[3].item], "a map")) return 4;
    if (rooms[2].exit[EAST] != 0 || rooms[4].exit[WEST] != &rooms[1]) return 5;
    if (text[0] != 'Y' || rooms[1].desc[2] != 'l') return 6;
    return 0;
}
