/* a menu system: the menus and their items lie in a bank; an item has a label, a hot key, a
   callback that takes the item's banked pointer and a banked pointer to the setting it changes,
   and a banked pointer to a submenu; keys walk the menus through a stack of banked menu
   pointers, and the callbacks change the settings through their banked pointers. */
#define VOLUME 0
#define BRIGHT 1
#define LANG 2
#define SAVED 3

struct menu;
struct item;

typedef int (*action_fn)(banked struct item *, banked int *);

struct item {
    char label[8];
    char key;
    action_fn action;
    banked int *setting;
    banked struct menu *sub;
};

struct menu {
    char title[6];
    int count;
    struct item items[3];
    banked struct menu *parent;
};

banked struct menu menus[3];
banked int settings[4];
banked struct menu *stack[4];
int depth;
char trail[12];
int ntrail;

int up(banked struct item *it, banked int *s)
{
    if (*s < 9) (*s)++;
    return it->key;
}

int down(banked struct item *it, banked int *s)
{
    if (*s > 0) --*s;
    return it->key;
}

int next_lang(banked struct item *it, banked int *s)
{
    *s = (*s + 1) % 3;
    return it->label[0];
}

int save(banked struct item *it, banked int *s)
{
    banked int *p = settings;
    int sum = 0;
    while (p < s) sum += *p++;
    *s = sum;
    return it->key;
}

action_fn actions[4] = { up, down, next_lang, save };

void set_item(banked struct menu *m, char *label, char key, int act, int setting, banked struct menu *sub)
{
    banked struct item *it = &m->items[m->count++];
    banked char *d = it->label;
    while (*label) *d++ = *label++;
    *d = 0;
    it->key = key;
    it->action = act < 0 ? 0 : actions[act];
    it->setting = setting < 0 ? 0 : &settings[setting];
    it->sub = sub;
    if (sub != 0) sub->parent = m;
}

/* one key: returns what the callback returned, 1 for a menu entered or left, 0 for a key that
   is not in the menu */
int press(char key)
{
    banked struct menu *cur = stack[depth - 1];
    banked struct item *it;
    int i, r;
    if (key == '<') {
        if (cur->parent == 0) return 0;
        depth--;
        return 1;
    }
    for (i = 0, it = cur->items; i < cur->count; i++, it++) {
        if (it->key != key) continue;
        if (it->sub != 0) {
            stack[depth++] = it->sub;
            return 1;
        }
        r = (*it->action)(it, it->setting);
        if (ntrail < 11) trail[ntrail++] = (char)r;
        return r;
    }
    return 0;
}

int main()
{
    char *keys = "d+++-<s+<lls";
    int i;
    set_item(&menus[0], "display", 'd', -1, -1, &menus[1]);
    set_item(&menus[0], "sound", 's', -1, -1, &menus[2]);
    set_item(&menus[0], "lang", 'l', 2, LANG, 0);
    set_item(&menus[1], "brighter", '+', 0, BRIGHT, 0);
    set_item(&menus[1], "darker", '-', 1, BRIGHT, 0);
    set_item(&menus[2], "louder", '+', 0, VOLUME, 0);
    set_item(&menus[2], "store", 's', 3, SAVED, 0);
    if (menus[1].parent != &menus[0] || menus[0].parent != 0 || menus[0].count != 3) return 1;
    if (menus[2].items[1].setting != &settings[SAVED] || menus[0].items[2].action != next_lang) return 2;
    settings[BRIGHT] = 7;
    stack[0] = &menus[0];
    depth = 1;
    for (i = 0; keys[i]; i++) press(keys[i]);
    /* d: display; +++ to 9 (held there); -: 8; <: back; s: sound; +: volume 1; <: back; ll:
       language 2; s: sound again */
    if (settings[BRIGHT] != 8 || settings[VOLUME] != 1 || settings[LANG] != 2) return 3;
    if (depth != 2 || stack[1] != &menus[2]) return 4;
    if (press('s') != 's' || settings[SAVED] != 1 + 8 + 2) return 5;
    if (ntrail != 8 || trail[0] != '+' || trail[3] != '-' || trail[5] != 'l' || trail[7] != 's') return 6;
    if (press('x') != 0 || press('<') != 1 || press('<') != 0 || depth != 1) return 7;
    /* a callback called through the table with an item of another menu */
    if (actions[1](&menus[1].items[0], &settings[VOLUME]) != '+' || settings[VOLUME] != 0) return 8;
    return 0;
}
