/* a text adventure's parser and world: the vocabulary, the messages and the things lie in a
   bank; the parser splits a command line into words, finds each by walking the vocabulary
   with a banked pointer, and calls the verb's handler from a table with the noun's banked
   record; a handler answers with a message copied out through a table of banked pointers. */
#define V 1
#define N 2

/* Verb tokens index verbs[], so they must keep its order. Noun tokens are matched against
   things[].token instead. */
enum { LOOK, TAKE, DROP, GO, OPEN, NVERBS };
enum { LAMP = 10, KEY, DOOR, NORTH };
/* These number the pieces of the text given to keep_messages and must follow its order. */
enum { M_OK, M_DARK, M_WHAT, M_CANT, M_LOCKED, M_DONE, M_LAMP, M_KEY, M_DOOR, NMSG };

struct word {
    /* Room for five letters and the ending zero; word() does not check the length. */
    char text[6];
    char token;
    char kind;
};

struct thing {
    char token;
    /* Holds a room number, 1 or 2, or 0 while the player carries the thing. */
    char where;
    char portable;
    banked char *desc;
};

typedef banked struct thing *thing_ref;

banked struct word vocab[12];
banked char messages[120];
banked char *msg[NMSG];
banked struct thing things[3];
int nvocab;
char room, open_door;
char out[24];

void word(char *text, char token, char kind)
{
    banked char *d = vocab[nvocab].text;
    while (*text) *d++ = *text++;
    *d = 0;
    vocab[nvocab].token = token;
    vocab[nvocab++].kind = kind;
}

/* Returns the message number negated, so handlers can be told apart by result: a refusal is
   negative, M_OK gives 0, and a description from do_look gives its length. */
int say(int m)
{
    banked char *s = msg[m];
    int n = 0;
    while ((out[n] = *s++) != 0) n++;
    return -m;
}

/* the typedef makes the result a banked pointer (the word before a function names the
   function's kind) */
thing_ref thing_of(char token)
{
    banked struct thing *t;
    for (t = things; t < things + 3; t++)
        if (t->token == token) return t;
    return 0;
}

int do_look(banked struct thing *t)
{
    banked char *s;
    int n = 0;
    /* Room 1 is dark unless the lamp is carried; a lamp lying on its floor gives no light. This
       comes before the noun is looked at. */
    if (room == 1 && thing_of(LAMP)->where != 0) return say(M_DARK);
    s = t ? t->desc : msg[M_OK];
    while ((out[n] = *s++) != 0) n++;
    return n;
}

int do_take(banked struct thing *t)
{
    if (t == 0 || !t->portable) return say(M_CANT);
    /* A thing already carried has where = 0, which matches no room, so taking it twice is refused
       here. */
    if (t->where != room) return say(M_WHAT);
    t->where = 0;
    return say(M_DONE);
}

int do_drop(banked struct thing *t)
{
    if (t == 0 || t->where != 0) return say(M_WHAT);
    t->where = room;
    return say(M_DONE);
}

int do_go(banked struct thing *t)
{
    if (t != 0) return say(M_CANT);
    /* The door only bars the way out of room 2; the way back from room 1 is not checked. */
    if (room == 2 && !open_door) return say(M_LOCKED);
    room = room == 2 ? 1 : 2;
    return say(M_OK);
}

int do_open(banked struct thing *t)
{
    if (t == 0 || t->token != DOOR) return say(M_CANT);
    if (thing_of(KEY)->where != 0) return say(M_LOCKED);
    open_door = 1;
    return say(M_DONE);
}

int (*verbs[NVERBS])(banked struct thing *) = { do_look, do_take, do_drop, do_go, do_open };

/* Compares len characters, as the word in the line has no ending zero of its own. The stored word
   must end there too, so "loo" does not match "look". */
char lookup(char *w, int len, char *kind)
{
    banked struct word *v;
    for (v = vocab; v < vocab + nvocab; v++) {
        int i = 0;
        while (i < len && v->text[i] == w[i]) i++;
        if (i == len && (v->text[i] == 0 || i == 5)) {
            *kind = v->kind;
            return v->token;
        }
    }
    *kind = 0;
    return -1;
}

int command(char *line)
{
    /* The -1 marks "none yet" and is tested with < 0, which needs char to be signed. */
    char verb = -1, noun = -1, kind, tok;
    while (*line) {
        char *start;
        while (*line == ' ') line++;
        start = line;
        while (*line && *line != ' ') line++;
        /* Trailing spaces leave an empty word at the end of the line; stop before looking it up. */
        if (line == start) break;
        tok = lookup(start, (int)(line - start), &kind);
        /* The first verb and the first noun count, and later known ones are ignored. One unknown
           word, such as "the", refuses the whole command before a handler runs. */
        if (kind == V && verb < 0) verb = tok;
        else if (kind == N && noun < 0) noun = tok;
        else if (kind == 0) return say(M_WHAT);
    }
    /* A direction has no record in things, so it goes to do_go with a null noun. This lets "n"
       work without a verb. */
    if (noun == NORTH) return verbs[GO](0);
    if (verb < 0) return say(M_WHAT);
    return verbs[verb](noun < 0 ? 0 : thing_of(noun));
}

/* Splits the text at each '|', storing a zero there and pointing the next msg entry just past it.
   The caller must keep to NMSG pieces and the size of messages. */
void keep_messages(char *all)
{
    int m = 0, at = 0;
    msg[0] = messages;
    while (*all) {
        if (*all == '|') {
            messages[at++] = 0;
            msg[++m] = messages + at;
            all++;
        } else {
            messages[at++] = *all++;
        }
    }
    messages[at] = 0;
}

int main()
{
    keep_messages("ok|it is dark|what?|you can't|locked|done|a brass lamp|a small key|an oak door");
    word("look", LOOK, V); word("take", TAKE, V); word("get", TAKE, V); word("drop", DROP, V);
    word("go", GO, V); word("open", OPEN, V); word("lamp", LAMP, N); word("key", KEY, N);
    word("door", DOOR, N); word("north", NORTH, N); word("n", NORTH, N);
    things[0].token = LAMP; things[0].where = 2; things[0].portable = 1; things[0].desc = messages + 42;
    things[1].token = KEY; things[1].where = 1; things[1].portable = 1; things[1].desc = msg[M_KEY];
    /* The door's text follows the lamp's 13 bytes and the key's 12, zeros included: 42 + 13 + 12 =
       67. */
    things[2].token = DOOR; things[2].where = 2; things[2].portable = 0; things[2].desc = msg[M_LAMP] + 13 + 12;
    room = 2;
    if (msg[M_DONE][0] != 'd' || msg[M_LOCKED] - msg[M_OK] != 3 + 11 + 6 + 10 || msg[M_LAMP] != messages + 42) return 1;
    if (command("look lamp") != 12 || out[2] != 'b' || out[12] != 0) return 2;
    if (command("take door") != -M_CANT || out[4] != 'c') return 3;
    if (command("  get   lamp ") != -M_DONE || things[0].where != 0) return 4;
    if (command("go north") != -M_LOCKED) return 5;
    if (command("open the door") != -M_WHAT) return 6;
    if (command("open door") != -M_LOCKED || open_door) return 7;
    if (command("drop lamp") != -M_DONE || things[0].where != 2) return 8;
    if (command("take lamp") != -M_DONE) return 9;
    /* the key lies in room 1, behind the door: no way to it yet */
    if (command("take key") != -M_WHAT) return 10;
    /* Puts the key in the player's hands directly, since the door needs it and it lies beyond. */
    things[1].where = 0;
    if (command("open door") != -M_DONE || !open_door) return 11;
    if (command("n") != -M_OK || room != 1) return 12;
    if (command("look") != 2 || out[0] != 'o') return 13;
    /* Order matters: dropping the lamp in room 1 brings back the dark for the looks that follow. */
    if (command("drop lamp") != -M_DONE || command("look key") != -M_DARK) return 14;
    if (command("look door") != -M_DARK || command("xyzzy") != -M_WHAT) return 15;
    return 0;
}
