/* a sprite list: 2100 sprites of 8 bytes lie in a banked pool past 16 KB; a small table of
   banked pointers keeps the visible ones, sorted by row with an insertion sort, and the
   frame's work moves them by their speeds and sums their places in a long. */
#define POOL 2100
#define SHOWN 12

struct sprite {
    int x, y;
    signed char dx, dy;
    unsigned char tile, flags;
};

typedef banked struct sprite *sref;

banked struct sprite pool[POOL];
sref shown[SHOWN];
int nshown;

void place(sref s, int x, int y, int dx, int dy, int tile)
{
    s->x = x;
    s->y = y;
    s->dx = (signed char)dx;
    s->dy = (signed char)dy;
    s->tile = (unsigned char)tile;
    s->flags = 1;
}

void move_all(banked struct sprite *first, int n)
{
    banked struct sprite *s;
    for (s = first; s < first + n; s++) {
        if (!(s->flags & 1)) continue;
        s->x += s->dx;
        s->y += s->dy;
        if (s->y < 0 || s->y > 199) s->flags &= ~1;
    }
}

void sort_by_row(banked sref *list, int n)
{
    int i, j;
    for (i = 1; i < n; i++) {
        sref k = list[i];
        for (j = i - 1; j >= 0 && list[j]->y > k->y; j--)
            list[j + 1] = list[j];
        list[j + 1] = k;
    }
}

long frame_sum(banked sref *list, int n)
{
    long sum = 0;
    int i;
    for (i = 0; i < n; i++)
        sum += (long)list[i]->y * 320L + list[i]->x;
    return sum;
}

int main()
{
    int i;
    long expect;
    struct sprite copy;
    for (i = 0; i < POOL; i++) pool[i].flags = 0;
    /* the visible sprites lie at the far end of the pool */
    for (i = 0; i < SHOWN; i++) {
        sref s = &pool[POOL - 1 - i * 37];
        place(s, i * 20, (i * 53) % 180 + 10, i % 3 - 1, (i & 1) ? 2 : -1, i + 64);
        shown[i] = s;
    }
    nshown = SHOWN;
    if ((char *)&pool[POOL - 1] - (char *)&pool[0] != (POOL - 1) * (long)sizeof(struct sprite)) return 1;
    move_all(pool + POOL - 1 - 11 * 37, 11 * 37 + 1);
    sort_by_row(shown, nshown);
    for (i = 1; i < nshown; i++)
        if (shown[i - 1]->y > shown[i]->y) return 2;
    expect = 0;
    for (i = 0; i < SHOWN; i++) {
        banked struct sprite *s = pool + POOL - 1 - i * 37;
        int y = (i * 53) % 180 + 10 + ((i & 1) ? 2 : -1);
        int x = i * 20 + i % 3 - 1;
        if (s->x != x || s->y != y) return 3;
        expect += (long)y * 320L + x;
    }
    if (frame_sum(shown, nshown) != expect) return 4;
    /* a sprite copied out of the bank and back into another slot */
    copy = *shown[0];
    copy.tile = 99;
    pool[5] = copy;
    if (pool[5].y != shown[0]->y || pool[5].tile != 99 || shown[0]->tile == 99) return 5;
    /* one falls off the top and is no longer moved */
    shown[0]->y = 0;
    shown[0]->dy = -3;
    move_all(shown[0], 1);
    if (shown[0]->flags & 1) return 6;
    i = shown[0]->y;
    move_all(shown[0], 1);
    if (shown[0]->y != i) return 7;
    return 0;
}
