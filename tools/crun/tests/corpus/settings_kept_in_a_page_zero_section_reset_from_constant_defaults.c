/* a program's settings kept in a user section with the page-zero attribute: a settings record,
   a few flags and a pointer to the active record, with a near copy beside it; constant default records are copied into
   it, fields are changed through near and plain pointers and member pointers, and the settings
   are checked from other functions */
.sname user_section_5 zpcfg,PAGE0

struct settings {
    unsigned char volume;
    unsigned char speed;
    int scroll;
    char mode;
};

const struct settings factory = { 7, 3, 40, 'n' };
const struct settings quiet = { 0, 1, 10, 'q' };
const struct settings *const presets[2] = { &factory, &quiet };

user_5 struct settings current;
user_5 unsigned char dirty;
user_5 unsigned char loads;
user_5 struct settings *active;
near struct settings saved;
near struct settings *keep = &saved;

void load(const struct settings *from)
{
    current = *from;
    dirty = 0;
    loads++;
}

void louder(struct settings *s, int by)
{
    s->volume += by;
    if (s->volume > 15) s->volume = 15;
    dirty = 1;
}

void save(near struct settings *to) { *to = current; dirty = 0; }

void slower(unsigned char *speed) { if (*speed > 0) --*speed; }

int differs(const struct settings *a)
{
    return a->volume != current.volume || a->speed != current.speed ||
           a->scroll != current.scroll || a->mode != current.mode;
}

int checksum(void)
{
    return active->volume + active->speed * 16 + active->scroll + active->mode;
}

int main()
{
    int i;

    active = &current;
    load(presets[0]);
    if (current.volume != 7 || current.scroll != 40 || active->mode != 'n') return 1;
    if (checksum() != 7 + 48 + 40 + 'n' || differs(&factory)) return 2;

    louder(active, 5);
    louder(&current, 9);
    if (current.volume != 15 || !dirty || !differs(presets[0])) return 3;
    slower(&current.speed);
    slower(&active->speed);
    slower(&active->speed);
    if (current.speed != 0) return 4;
    active->scroll += 200;
    if (current.scroll != 240) return 5;

    save(keep);
    if (saved.scroll != 240 || keep->volume != 15 || dirty) return 8;
    for (i = 1; i >= 0; i--) load(presets[i]);
    if (loads != 3 || dirty || differs(&factory)) return 6;
    load(&quiet);
    if (current.mode != 'q' || checksum() != 0 + 16 + 10 + 'q') return 7;
    current = *keep;
    if (saved.scroll != current.scroll || current.volume != 15 || active->speed != 0) return 9;
    return 0;
}
