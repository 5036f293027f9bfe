/* a settings menu described by constant records: each item names itself with a string, points
   to a constant table of its allowed values and to its current value; the pages hold tables of
   pointers to their items, the labels are handed to banked text routines and the values are
   reached through pointers of each kind */
struct item {
    const char *label;
    const int *choices;
    int count;
    int *value;
};

const int volumes[4] = { 0, 3, 6, 9 };
const int speeds[3] = { 300, 1200, 2400 };
const int onoff[2] = { 0, 1 };

int volume = 6;
int speed = 1200;
banked int switches[2];

const struct item items[3] = {
    { "VOLUME", volumes, 4, &volume },
    { "BAUD", speeds, 3, &speed },
    { "SOUND", onoff, 2, 0 }
};
const struct item *const page_one[2] = { &items[0], &items[2] };
const struct item *const page_two[1] = { items + 1 };

typedef banked const char *btext;
typedef banked const struct item *bitem;

int label_length(btext s)
{
    int n = 0;
    while (s[n]) n++;
    return n;
}

int index_of(bitem it, int v)
{
    banked const int *c = (banked const int *)it->choices;
    int i;
    for (i = 0; i < it->count; i++)
        if (c[i] == v) return i;
    return -1;
}

int cycle(const struct item *it)
{
    int k = index_of((bitem)it, *it->value);
    k = (k + 1) % it->count;
    *it->value = it->choices[k];
    return k;
}

int widest(const struct item *const *page, int n)
{
    int i, w = 0, l;
    for (i = 0; i < n; i++) {
        l = label_length((btext)page[i]->label);
        if (l > w) w = l;
    }
    return w;
}

int main()
{
    bitem b;
    const int *last;

    if (widest(page_one, 2) != 6 || widest(page_two, 1) != 4) return 1;
    if (cycle(&items[0]) != 3 || volume != 9) return 2;
    if (cycle(page_one[0]) != 0 || volume != 0) return 3;
    if (cycle(page_two[0]) != 2 || speed != 2400 || cycle(items + 1) != 0) return 4;
    if (speed != 300) return 5;
    b = &items[1];
    if (index_of(b, 2400) != 2 || index_of(items, 5) != -1) return 6;
    if (b - items != 1 || b + 1 != page_one[1]) return 7;
    last = &items[0].choices[3];
    if (*last != 9 || last - volumes != 3) return 8;
    if (label_length((btext)items[2].label) != 5) return 9;
    if (page_one[1]->value != 0 || page_two[0]->choices[1] != 1200) return 10;
    switches[1] = onoff[1];
    if (index_of((bitem)page_one[1], switches[1]) != 1) return 11;
    return 0;
}
