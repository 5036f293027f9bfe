/* a settings menu whose items carry far handlers: one returns the item's label, one the record
   it edits, one applies a key; the handlers are plain and banked functions, kept in a table, in
   the items, in a file-level current-item pointer and in locals, and handed to a drawing
   routine declared ahead. A far pointer behind the star is a banked code pointer whatever its
   functions return. */
struct setting {
    char name[6];
    short value;
    short limit;
};

typedef char *label;
typedef struct setting *(* far finder)(int);

struct setting settings[3] = { {"vol", 3, 9}, {"light", 5, 7}, {"lang", 0, 2} };
char labels[3][8] = { "Volume", "Bright", "Lang" };

char *label_of(int i) { return labels[i]; }
/* Gives the lower-case name from settings, not the entry in labels, so the first letter of a
   result tells which handler ran: index 0 gives 'v' here and 'V' from label_of. */
banked char *short_label_of(int i) { return settings[i].name; }
struct setting *setting_of(int i) { return &settings[i]; }
banked struct setting *setting_in_bank(int i) { return &settings[i]; }
label typed_label_of(int i) { return labels[i] + 1; }

/* A value at its limit stays put, and the result is the value after the step: "vol" at 3 with
   limit 9 becomes 4. */
int raise(int i) { struct setting *s = &settings[i]; if (s->value < s->limit) ++s->value; return s->value; }
banked int lower(int i) { struct setting *s = &settings[i]; if (s->value > 0) --s->value; return s->value; }
int reset(int i) { settings[i].value = 0; return 0; }

struct item {
    char key;
    char *(* far title)(int);
    struct setting *(* far edits)(int);
    int (* far apply)(int);
};

struct item items[3];
int (* far keymap[3])(int);
char *(* far current_title)(int);
static label (* far typed_title)(int);
finder find;

int draw(char *(* far)(int), int);
int draw_width(char *(* far title)(int), int i);

int draw(char *(* far title)(int), int i)
{
    char *s = title(i);
    int n = 0;
    while (s[n]) ++n;
    return n;
}

int draw_width(char *(* far title)(int), int i)
{
    /* With short_label_of and i 0, draw counts the three letters of "vol" and the result is 5. */
    return draw(title, i) + 2;
}

int press(struct item *it, int i) { return it->apply(i); }

int main()
{
    int i;
    char *(* far local_title)(int);
    char *(* banked banked_title)(int);
    static struct setting *(* far kept)(int);

    if (sizeof(current_title) != sizeof(banked_title)) return 1;
    if (sizeof(keymap) != 3 * sizeof(banked_title)) return 2;
    if (sizeof(items[0].edits) != sizeof(items[0].title)) return 3;
    if (sizeof(char *(* far)(int)) != sizeof(banked_title)) return 4;
    if (sizeof(finder) != sizeof(kept)) return 5;

    items[0].title = label_of; items[0].edits = setting_of; items[0].apply = raise;
    items[1].title = short_label_of; items[1].edits = setting_in_bank; items[1].apply = lower;
    items[2].title = label_of; items[2].edits = setting_in_bank; items[2].apply = reset;
    keymap[0] = raise; keymap[1] = lower; keymap[2] = reset;

    if (items[0].title(0)[0] != 'V' || items[1].title(1)[0] != 'l') return 6;
    if (items[1].edits(1)->value != 5 || items[0].edits(2)->limit != 2) return 7;
    /* Raises "vol" from 3 to 4 and lowers "light" from 5 to 4, so the check above that expects 5
       must come first. */
    if (press(&items[0], 0) != 4 || press(&items[1], 1) != 4) return 8;
    /* The order matters: || runs the calls left to right, so "lang" goes from 0 up to 1 and back
       to 0 before reset clears "vol". */
    if (keymap[0](2) != 1 || keymap[1](2) != 0 || keymap[2](0) != 0) return 9;

    current_title = items[1].title;
    local_title = current_title;
    banked_title = local_title;
    /* banked_title now holds short_label_of, carried over through two far pointers; index 2 gives
       "lang", whose second letter is 'a'. */
    if (banked_title(2)[1] != 'a') return 10;
    if (draw(label_of, 0) != 6 || draw(short_label_of, 1) != 5 || draw_width(banked_title, 0) != 5) return 11;

    typed_title = typed_label_of;
    if (typed_title(2)[0] != 'a') return 12;
    find = setting_of;
    kept = find;
    if (kept(1)->name[0] != 'l') return 13;

    for (i = 0; i < 3; ++i) {
        /* The two arms mix a banked and a plain function; only i 1 picks the banked one, whose
           "light" starts with 'l' where label_of would give 'B'. */
        local_title = i == 1 ? short_label_of : label_of;
        if (local_title(i)[0] != (i == 1 ? 'l' : labels[i][0])) return 14;
    }
    /* The loop leaves i at 3, so the test is true and label_of is stored, not the null. */
    current_title = i ? label_of : 0;
    if (current_title != label_of || current_title == items[1].title) return 15;
    if (items[0].title != items[2].title) return 16;
    if (((char *(* far)(int))label_of)(1)[1] != 'r') return 17;
    find = 0;
    if (find) return 18;
    return 0;
}
