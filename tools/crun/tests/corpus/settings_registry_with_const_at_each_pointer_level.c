/* a settings registry: the names and defaults are constant tables, the live values lie in a
   bank and are reached through banked pointers kept in the entries; readers see the names
   through pointers to constant pointers to constant text, and the registry's lookups hand
   back constant entries, live values and slots of a table of banked value pointers. */
typedef banked int *bint;
typedef banked const bint *wslot;  /* reaches a table of banked pointers in its bank */

struct entry {
    const char *name;
    int fallback;
    banked int *live;
};

banked int volume[1];
banked int speed[1];
banked int levels[3];

const char *const names[5] = { "volume", "speed", "bass", "mid", "treble" };
const int low[5] = { 0, 1, -6, -6, -6 };
const int high[5] = { 15, 9, 6, 6, 6 };

struct entry reg[5];
bint watch[5];

int same(const char *a, const char *b)
{
    while (*a && *a == *b) {
        a++;
        b++;
    }
    return *a == *b;
}

void setup(void)
{
    int i;
    for (i = 0; i < 5; i++) {
        reg[i].name = names[i];
        reg[i].fallback = (low[i] + high[i]) / 2;
    }
    reg[0].live = volume;
    reg[1].live = &speed[0];
    for (i = 2; i < 5; i++) reg[i].live = &levels[i - 2];
    for (i = 0; i < 5; i++) *reg[i].live = reg[i].fallback;
}

const struct entry *find(const char *name)
{
    const struct entry *e;
    for (e = reg; e < reg + 5; e++)
        if (same(e->name, name)) return e;
    return 0;
}

/* the live value clamped to its limits, or 0 where the name is unknown */
int set(const char *name, int v)
{
    const struct entry *e = find(name);
    int k;
    if (!e) return 0;
    k = e - reg;
    if (v < low[k]) v = low[k];
    if (v > high[k]) v = high[k];
    *e->live = v;
    return 1;
}

/* the names through a pointer to constant pointers to constant text */
int longest(const char *const *list, int n)
{
    int best = 0, len;
    const char *s;
    while (n--) {
        for (s = *list++, len = 0; *s; s++) len++;
        if (len > best) best = len;
    }
    return best;
}

wslot watched(int k)
{
    return &watch[k];
}

int main()
{
    const struct entry *e;
    banked const int *view;
    wslot slot;
    int i, changed;
    setup();
    if (volume[0] != 7 || speed[0] != 5 || levels[1] != 0) return 1;
    if (!set("volume", 99) || volume[0] != 15) return 2;
    if (!set("bass", -10) || levels[0] != -6 || set("balance", 1)) return 3;
    e = find("treble");
    if (e == 0 || e != &reg[4] || e->live != levels + 2 || e->name != names[4]) return 4;
    view = e->live;
    set("treble", 4);
    if (*view != 4 || view[-1] != 0) return 5;
    if (longest(names, 5) != 6 || longest(names + 1, 2) != 5) return 6;
    for (i = 0; i < 5; i++) watch[i] = i & 1 ? reg[i].live : 0;
    slot = watched(1);
    if (*slot != speed || slot[2] != reg[3].live || slot[1] != 0) return 7;
    changed = 0;
    for (i = 0; i < 5; i++) {
        slot = watched(i);
        if (*slot != 0 && **slot != reg[i].fallback) changed++;
    }
    if (changed != 0) return 8;
    set("mid", 3);
    for (i = 0; i < 5; i++) {
        slot = watched(i);
        if (*slot && **slot != reg[i].fallback) changed++;
    }
    if (changed != 1 || *find("mid")->live != 3) return 9;
    return 0;
}
