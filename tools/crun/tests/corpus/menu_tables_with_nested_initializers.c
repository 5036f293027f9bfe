/* menu screens described by initialized tables: nested structures, strings, pointers to other
   objects, bit fields, function pointers and a static table inside a function */
struct colour {
    unsigned fg : 4;
    unsigned bg : 4;
    unsigned blink : 1;
};

struct item {
    const char *label;
    char key;
    int (*action)(int);
    struct colour col;
};

struct menu {
    const char *title;
    struct item items[3];
    struct menu *parent;
    int count;
};

int volume = 5;
int up(int v) { return volume += v; }
int down(int v) { return volume -= v; }
int mute(int v) { return volume = v * 0; }

/* A tentative definition: it lets sound take the address of root before root gets its initializer
   below. */
struct menu root;
struct menu sound = {
    "Sound",
    { { "Louder", '+', up, { 1, 0, 0 } }, { "Softer", '-', down, { 2, 0, 0 } }, { "Mute", 'm', mute, { 15, 2, 1 } } },
    &root,
    3
};
struct menu root = { "Main", { { "Sound", 's', 0, { 7, 0, 0 } } }, 0, 1 };

/* Looks through the menu's own items first, then through its parents, so an inner key hides the
   same key further out; null comes back once a menu without a parent has no match. */
struct item *find_key(struct menu *m, char k)
{
    struct item *it;
    for (it = m->items; it < m->items + m->count; it++)
        if (it->key == k)
            return it;
    return m->parent ? find_key(m->parent, k) : 0;
}

const char *level_name(int v)
{
    static const struct {
        int limit;
        char name[6];
    } levels[] = { { 0, "off" }, { 3, "low" }, { 7, "mid" }, { 32767, "loud" } };
    int i;
    /* The limits must rise, and the last one ends the search, so v must not exceed 32767: 7 stops
       at "mid", 100 runs on to "loud". */
    for (i = 0; v > levels[i].limit; i++)
        ;
    return levels[i].name;
}

int main()
{
    struct item *it;

    if (sound.items[2].col.fg != 15 || sound.items[2].col.bg != 2 || !sound.items[2].col.blink) return 1;
    if (sound.items[0].col.blink || root.items[0].col.fg != 7) return 2;
    if (sound.parent != &root || root.count != 1 || root.items[1].label) return 3;
    it = find_key(&sound, '+');
    if (!it || it->action(3) != 8) return 4;
    if (find_key(&sound, '-')->action(1) != 7) return 5;
    /* sound has no 's', so the match comes from root through the parent pointer; its action is
       null and must not be called. */
    it = find_key(&sound, 's');
    if (it != &root.items[0] || it->action) return 6;
    if (find_key(&sound, 'x')) return 7;
    if (level_name(volume)[0] != 'm' || level_name(0)[1] != 'f' || level_name(2)[0] != 'l') return 8;
    find_key(&sound, 'm')->action(9);
    if (volume != 0 || level_name(100)[3] != 'd') return 9;
    return 0;
}
