/* The address of an unsigned member (&p->level, &s.count) points to an unsigned object: what
   is read through it compares, divides and shifts as unsigned, and so does a compound
   assignment whose target calls a function or assigns (find(1)->level /= 3 and
   channels[k = 2].level %= 100 reach the member through its address). */
struct channel {
    char id;
    unsigned char level;
    unsigned count;
    unsigned long total;
};

struct channel channels[3];

struct channel *find(int id)
{
    return &channels[id];
}

/* Halve a level through a pointer to it; 1 when it was loud (above 200). */
int soften(unsigned char *level)
{
    int loud;
    loud = *level > 200;
    *level /= 2;
    return loud;
}

int main()
{
    struct channel *c;
    unsigned char *lp;
    unsigned *cp;
    int k;
    c = &channels[1];
    c->level = 249;
    c->count = 65535;
    c->total = 0x80000000L;
    if (*&c->level < 200) return 1;
    if (*&channels[1].level / 3 != 83) return 2;
    if ((*&c->count >> 15) != 1) return 3;
    if ((*&c->total >> 31) != 1) return 4;
    lp = &c->level;
    if (*lp % 100 != 49) return 5;
    cp = &channels[1].count;
    if (*cp / 2 != 32767) return 6;
    if (!soften(&c->level) || channels[1].level != 124) return 7;
    channels[1].level = 249;
    find(1)->level /= 3;
    if (channels[1].level != 83) return 8;
    channels[1].level = 249;
    find(1)->level >>= 1;
    if (channels[1].level != 124) return 9;
    channels[1].count = 65000;
    find(1)->count %= 1000;
    if (channels[1].count != 0) return 10;
    channels[2].total = 0xF0000000L;
    find(2)->total /= 16;
    if (channels[2].total != 0x0F000000L) return 11;
    channels[1].level = 249;
    (lp = &c->level, c)->level /= 3;
    if (channels[1].level != 83) return 12;
    channels[2].level = 249;
    channels[k = 2].level %= 100;
    if (channels[2].level != 49 || k != 2) return 13;
    return 0;
}
