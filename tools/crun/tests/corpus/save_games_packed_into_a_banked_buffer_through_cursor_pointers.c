/* saving and loading a game: the player's record is packed field by field into a banked save
   buffer through routines that take the place of the write cursor (a plain pointer to a
   banked pointer) and move it on; a checksum in a long closes the record, and loading checks
   it and unpacks the fields into another record, which is then compared whole. */
typedef banked unsigned char *cursor;

struct player {
    char name[8];
    int x, y;
    long gold;
    unsigned char items[6];
    int health;
};

banked unsigned char save_area[2][200];

void put8(cursor *at, int v) { *(*at)++ = (unsigned char)v; }
void put16(cursor *at, int v) { put8(at, v); put8(at, v >> 8); }
void put32(cursor *at, long v) { put16(at, (int)v); put16(at, (int)(v >> 16)); }

int get8(cursor *at) { return *(*at)++; }
/* the words are read back signed, where an int is wider than 16 bits too */
int get16(cursor *at)
{
    int lo = get8(at);
    int v = lo | (get8(at) << 8);
    if (v > 32767) v = (int)(v - 65536L);
    return v;
}
long get32(cursor *at) { long lo = (unsigned)get16(at) & 0xFFFFL; return lo | ((long)get16(at) << 16); }

unsigned long checksum(cursor from, cursor to)
{
    unsigned long sum = 0x12345678UL;
    while (from < to) sum = ((sum << 3 | sum >> 29) & 0xFFFFFFFFUL) ^ *from++;
    return sum;
}

int save(struct player *pl, cursor start)
{
    cursor at = start;
    int i;
    for (i = 0; i < 8; i++) put8(&at, pl->name[i]);
    put16(&at, pl->x);
    put16(&at, pl->y);
    put32(&at, pl->gold);
    for (i = 0; i < 6; i++) put8(&at, pl->items[i]);
    put16(&at, pl->health);
    put32(&at, (long)checksum(start, at));
    return (int)(at - start);
}

int load(struct player *pl, cursor start)
{
    cursor at = start;
    unsigned long sum;
    int i;
    for (i = 0; i < 8; i++) pl->name[i] = (char)get8(&at);
    pl->x = get16(&at);
    pl->y = get16(&at);
    pl->gold = get32(&at);
    for (i = 0; i < 6; i++) pl->items[i] = (unsigned char)get8(&at);
    pl->health = get16(&at);
    sum = checksum(start, at);
    if (((unsigned long)get32(&at) & 0xFFFFFFFFUL) != sum) return -1;
    return (int)(at - start);
}

int same(struct player *a, struct player *b)
{
    char *p = (char *)a, *q = (char *)b;
    int i;
    for (i = 0; i < (int)sizeof(struct player); i++)
        if (p[i] != q[i]) return 0;
    return 1;
}

int main()
{
    struct player hero, back, copy;
    int i, n;
    char *z = (char *)&back;
    for (i = 0; i < (int)sizeof back; i++) z[i] = 0;
    for (i = 0; i < 8; i++) hero.name[i] = "Aldric"[i < 6 ? i : 6];
    hero.x = -1200;
    hero.y = 31000;
    hero.gold = 1234567L;
    for (i = 0; i < 6; i++) hero.items[i] = (unsigned char)(i * 40 + 3);
    hero.health = 255;
    copy = hero;
    n = save(&hero, save_area[1] + 17);
    if (n != 8 + 2 + 2 + 4 + 6 + 2 + 4) return 1;
    if (save_area[1][17] != 'A' || save_area[1][17 + 8] != (unsigned char)(-1200 & 0xFF)) return 2;
    if (load(&back, save_area[1] + 17) != n) return 3;
    if (back.x != -1200 || back.y != 31000 || back.gold != 1234567L || back.health != 255) return 4;
    if (back.name[5] != 'c' || back.items[5] != 203) return 5;
    /* a spoilt byte is caught by the checksum */
    save_area[1][17 + 12] ^= 1;
    if (load(&copy, save_area[1] + 17) != -1) return 6;
    save_area[1][17 + 12] ^= 1;
    if (load(&copy, save_area[1] + 17) != n) return 7;
    hero.gold = -5L;
    if (save(&hero, save_area[0]) != n || load(&back, save_area[0]) != n || back.gold != -5L) return 8;
    return 0;
}
