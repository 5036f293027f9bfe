/* bit fields past offset 255 of a structure, in an array of such structures, in the frame
   and through pointers */
struct dev {
    /* Puts the first bit-field unit at offset 300, too far for a one-byte offset. */
    char buffer[300];
    unsigned mode : 3;
    unsigned ready : 1;
    int level : 6;
    /* The three fields before it take 10 bits, so 13 more do not fit in the same 16-bit unit and
       count starts a second one. */
    unsigned count : 13;
    long tail;
};
struct dev devs[3];

int poke(struct dev *d, int m, int lv)
{
    d->mode = m;
    d->ready = 1;
    d->level = lv;
    d->count += 100;
    /* Both fields are read back through the pointer: mode 5 and level -20 give 4980. */
    return d->mode * 1000 + d->level;
}

int main()
{
    struct dev local;
    struct dev *p;
    int i;
    if (sizeof(struct dev) != 300 + 2 + 2 + 4) return 1;
    for (i = 0; i < 3; i++) {
        devs[i].count = 4000 + i;
        devs[i].tail = 70000L + i;
    }
    if (poke(&devs[2], 5, -20) != 5000 - 20) return 2;
    if (devs[2].count != 4102 || devs[2].ready != 1 || devs[2].tail != 70002L) return 3;
    if (devs[1].mode != 0 || devs[1].count != 4001) return 4;
    /* A local structure starts with undefined contents, and poke adds to count, so it must be set
       first. */
    local.count = 0;
    local.tail = -1;
    local.mode = 7;
    local.level = 31;
    local.ready = 0;
    if (poke(&local, 6, -32) != 6000 - 32 || local.count != 100 || local.tail != -1L) return 5;
    /* poke left level at -32, the lowest six-bit signed value. */
    local.level++;
    if (local.level != -31) return 6;
    p = devs;
    p[1].mode = 9;          /* 9 keeps 1 in three bits */
    if (p[1].mode != 1 || devs[1].count != 4001 || devs[1].ready != 0) return 7;
    i = 2;
    devs[i].count--;
    if (devs[i].count != 4101) return 8;
    return 0;
}
