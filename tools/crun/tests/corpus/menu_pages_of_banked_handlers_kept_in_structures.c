/* a menu system: each page is a structure holding its title, a count and a table of items,
   each item a label and a banked handler function; the handlers lie in the banks, change the
   settings through a pointer, and may name the next page to show. */
typedef banked int (*action)(struct settings *, int);

struct settings {
    int volume;
    int speed;
    long score;
    unsigned char page;
};

struct item {
    const char *label;
    action run;
    int arg;
};

struct page {
    const char *title;
    int count;
    struct item items[4];
};

banked int louder(struct settings *s, int by) { s->volume += by; return -1; }
banked int quieter(struct settings *s, int by) { s->volume -= by; return s->volume < 0 ? 9 : -1; }
banked int faster(struct settings *s, int by) { s->speed = s->speed * by; return -1; }
banked int open_page(struct settings *s, int to) { s->page = (unsigned char)to; return to; }
int bonus(struct settings *s, int by) { s->score += (long)by * 1000L; return -1; }

struct page pages[2];

void fill(struct page *p, const char *title)
{
    p->title = title;
    p->count = 0;
}

void add(struct page *p, const char *label, action run, int arg)
{
    struct item *it = &p->items[p->count++];
    it->label = label;
    it->run = run;
    it->arg = arg;
}

/* chooses items by their first letters, as keys pressed */
int press(struct settings *s, const char *keys)
{
    int steps = 0;
    while (*keys) {
        struct page *p = &pages[s->page];
        int i;
        for (i = 0; i < p->count; i++) {
            if (p->items[i].label[0] == *keys) {
                action a = p->items[i].run;
                int to = a(s, p->items[i].arg);
                if (to == 9) return -steps;
                steps++;
                break;
            }
        }
        keys++;
    }
    return steps;
}

int main()
{
    struct settings s;
    struct item copy;
    s.volume = 5;
    s.speed = 1;
    s.score = 0;
    s.page = 0;
    fill(&pages[0], "Main");
    add(&pages[0], "Louder", louder, 2);
    add(&pages[0], "Quieter", quieter, 3);
    add(&pages[0], "Options", open_page, 1);
    add(&pages[0], "Bonus", bonus, 40);
    fill(&pages[1], "Options");
    add(&pages[1], "Faster", faster, 3);
    add(&pages[1], "Main", open_page, 0);
    if (press(&s, "LLBOFFMB") != 8) return 1;
    if (s.volume != 9 || s.speed != 9 || s.score != 80000L || s.page != 0) return 2;
    /* an item copied whole keeps its handler */
    copy = pages[1].items[0];
    if (copy.run(&s, 2) != -1 || s.speed != 18) return 3;
    if (copy.run != faster || pages[0].items[3].run != bonus) return 4;
    /* quieter below nothing stops the keys */
    if (press(&s, "QQQQL") != -3 || s.volume != -3) return 5;
    if (pages[1].title[0] != 'O' || pages[0].count != 4 || pages[1].count != 2) return 6;
    return 0;
}
