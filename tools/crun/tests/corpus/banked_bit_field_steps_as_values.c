/* parser options: -b */
/* With every object banked by default, ++ and -- of a bit field reached through a pointer
   read the field, step it within its width, insert it again and give the stepped (or, postfix,
   the old) value to the expression around them; the neighbouring fields keep their bits. A
   small scheduler keeps per-channel counters in bit fields. */
struct channel {
    unsigned ticks : 4;     /* wraps at 16 */
    unsigned missed : 5;
    int level : 3;          /* signed: -4 .. 3 */
    unsigned busy : 1;
    int id;
};

struct channel chans[3];
struct channel *cur;

int tick(int k)
{
    struct channel *c;
    c = &chans[k];
    /* the new count plus the misses so far */
    return ++c->ticks + c->missed;
}

int main()
{
    int i, k, r, total;
    struct channel *c;
    for (i = 0; i < 3; i++) {
        chans[i].ticks = 13 + i;
        chans[i].missed = i * 10;
        chans[i].level = 0;
        chans[i].busy = 1;
        chans[i].id = 100 + i;
    }
    cur = chans;
    r = ++cur->ticks + cur->missed;
    if (r != 14 || cur->ticks != 14) return 1;
    if (tick(1) != 15 + 10) return 2;
    /* 15 steps to 0 within four bits */
    if (tick(2) != 0 + 20) return 3;
    total = 0;
    for (i = 0; i < 3; i++) total += chans[i].ticks;
    if (total != 14 + 15 + 0) return 4;
    /* postfix values are the old ones */
    r = cur->missed++ * 2;
    if (r != 0 || cur->missed != 1) return 5;
    k = 1;
    c = &chans[k];
    r = c->missed-- + 1;
    if (r != 11 || c->missed != 9) return 6;
    /* a signed field steps below zero and wraps at its top */
    r = --cur->level;
    if (r != -1 || cur->level != -1) return 7;
    k = 2;
    c = &chans[k];
    c->level = 3;
    r = ++c->level;
    if (r != -4) return 8;
    /* the neighbours were left alone */
    for (i = 0; i < 3; i++) {
        if (chans[i].busy != 1) return 9;
        if (chans[i].id != 100 + i) return 10;
    }
    if (cur->missed != 1 || c->missed != 20) return 11;
    --cur->ticks;
    cur->ticks--;
    if (cur->ticks != 12) return 12;
    return 0;
}
