/* a text-adventure command parser: words looked up in a vocabulary, verbs dispatched through
   a table of handlers, rooms linked by exits */
#define NORTH 0
#define SOUTH 1
#define EAST 2
#define WEST 3

struct room {
    const char *name;
    /* Indexed by direction, holding a room index or -1 for no exit. The type is explicitly signed
       because plain char may be unsigned, and go() tests for a negative value. */
    signed char exits[4];
    char items;         /* bit mask of the items lying here */
};

struct player {
    int at;
    char carried;
    int moves;
};

struct word {
    const char *text;
    char kind;          /* 'v' verb, 'd' direction, 'i' item */
    /* Its meaning follows kind: an index into verbs[], an index into exits[], or an item's bit
       number. */
    char value;
};

int go(struct player *pl, int arg);
int take(struct player *pl, int arg);
int drop(struct player *pl, int arg);

struct room rooms[3] = {
    { "hall", { 1, -1, 2, -1 }, 1 },
    { "library", { -1, 0, -1, -1 }, 2 },
    { "kitchen", { -1, -1, -1, 0 }, 4 | 8 }
};

/* Synonyms share a value, as "take" and "get" do. The entry with null text ends the loop in
   lookup(). */
static struct word vocab[] = {
    { "go", 'v', 0 }, { "take", 'v', 1 }, { "get", 'v', 1 }, { "drop", 'v', 2 },
    { "north", 'd', NORTH }, { "n", 'd', NORTH }, { "south", 'd', SOUTH }, { "east", 'd', EAST },
    { "west", 'd', WEST }, { "lamp", 'i', 0 }, { "book", 'i', 1 }, { "knife", 'i', 2 }, { "bread", 'i', 3 },
    { 0, 0, 0 }
};

/* The order must match the verb values in vocab: 0 go, 1 take, 2 drop. */
int (*verbs[])(struct player *, int) = { go, take, drop };

int go(struct player *pl, int dir)
{
    int to = rooms[pl->at].exits[dir];
    if (to < 0)
        return 0;
    pl->at = to;
    return 1;
}

int take(struct player *pl, int item)
{
    char bit = 1 << item;
    if (!(rooms[pl->at].items & bit))
        return 0;
    /* The bit leaves the room as it enters carried, so an item is in one place at a time. */
    rooms[pl->at].items &= ~bit;
    pl->carried |= bit;
    return 1;
}

int drop(struct player *pl, int item)
{
    char bit = 1 << item;
    if (!(pl->carried & bit))
        return 0;
    pl->carried &= ~bit;
    rooms[pl->at].items |= bit;
    return 1;
}

struct word *lookup(const char *s, int len)
{
    struct word *w;
    int i;
    for (w = vocab; w->text; w++) {
        for (i = 0; i < len && w->text[i] == s[i]; i++)
            ;
        /* Both tests are needed: "n" against "north" stops with i equal to len, but text[1] is
           'o', so the entry is passed over. */
        if (i == len && w->text[i] == 0)
            return w;
    }
    return 0;
}

/* returns 1 done, 0 refused, -1 not understood */
int command(struct player *pl, const char *line)
{
    struct word *words[3];
    int n = 0, len;
    const char *s = line;

    /* A third word is still looked up, so that n becomes 3 and the command is refused below;
       anything after it is not read. */
    while (*s && n < 3) {
        while (*s == ' ')
            s++;
        for (len = 0; s[len] && s[len] != ' '; len++)
            ;
        /* Trailing spaces leave an empty word, which ends the line instead of being looked up. */
        if (len == 0)
            break;
        if ((words[n++] = lookup(s, len)) == 0)
            return -1;
        s += len;
    }
    /* A bare direction goes straight to go() and does not count in moves. */
    if (n == 1 && words[0]->kind == 'd')
        return go(pl, words[0]->value);
    /* n is tested first, because on an empty line words[0] was never set. */
    if (n != 2 || words[0]->kind != 'v')
        return -1;
    /* Verb value 0 is go, which needs a direction; the other verbs refuse one. */
    if ((words[0]->value == 0) != (words[1]->kind == 'd'))
        return -1;
    /* Counted before the handler runs, so a refused command such as a second "take lamp" still
       adds one. */
    pl->moves++;
    return (*verbs[words[0]->value])(pl, words[1]->value);
}

int main()
{
    struct player me;

    me.at = 0;
    me.carried = 0;
    me.moves = 0;
    if (command(&me, "take lamp") != 1 || me.carried != 1) return 1;
    if (command(&me, "take lamp") != 0) return 2;
    if (command(&me, "  go   east ") != 1 || me.at != 2) return 3;
    if (command(&me, "get bread") != 1 || command(&me, "get knife") != 1) return 4;
    if (me.carried != (1 | 4 | 8) || rooms[2].items) return 5;
    if (command(&me, "drop lamp") != 1 || rooms[2].items != 1) return 6;
    if (command(&me, "north") != 0 || command(&me, "west") != 1 || me.at != 0) return 7;
    if (command(&me, "n") != 1 || !rooms[1].items) return 8;
    if (command(&me, "eat bread") != -1 || command(&me, "take north") != -1) return 9;
    if (command(&me, "go lamp") != -1 || me.moves != 6) return 10;
    return 0;
}
