/* timers keep an untyped far cookie to the handler slot or the screen rows they work on, and
   turn it back with a cast whose kind word stands behind the star */
typedef banked int (*handler)(int);
typedef banked unsigned char (*row)[4];

int blink(int v) { return v ^ 1; }
int fade(int v) { return v > 0 ? v - 1 : 0; }

banked const handler slots[2] = { blink, fade };
banked unsigned char tiles[2][4];
row tile_rows[2];

struct timer {
    banked const void *cookie;
    int ticks;
};

struct timer timers[2];

int fire(struct timer *t, int v)
{
    const handler * banked h = (const handler * banked)t->cookie;
    return (*h)(v);
}

int lit(struct timer *t)
{
    row * banked r = (row * banked)t->cookie;
    int i, n = 0;
    for (i = 0; i < 4; i++) n += (*r)[0][i] + r[1][0][i];
    return n;
}

int main()
{
    int i;
    for (i = 0; i < 8; i++) tiles[i / 4][i % 4] = (unsigned char)i;
    tile_rows[0] = tiles;
    tile_rows[1] = tiles + 1;
    timers[0].cookie = &slots[1];
    timers[1].cookie = tile_rows;
    if (fire(&timers[0], 3) != 2 || fire(&timers[0], 0) != 0) return 1;
    timers[0].cookie = slots;
    if (fire(&timers[0], 6) != 7) return 2;
    if (lit(&timers[1]) != 28) return 3;
    if (sizeof((row * banked)timers[1].cookie) != sizeof(timers[1].cookie)) return 4;
    return 0;
}
