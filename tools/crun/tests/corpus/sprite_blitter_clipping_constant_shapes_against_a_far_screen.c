/* a blitter that draws sprites kept as constants: constant shape bitmaps, a constant table of
   sprite descriptors pointing at them, drawn with clipping into a screen kept in a bank and
   checked through plain, banked and constant pointers */
#define W 16
#define H 8

struct shape {
    unsigned char w, h;
    const unsigned char *rows;
    const char *name;
};

const unsigned char ship_rows[4] = { 0x18, 0x3C, 0x7E, 0x66 };
const unsigned char rock_rows[3] = { 0x5, 0x7, 0x2 };
const unsigned char dot_rows[1] = { 0x1 };

const struct shape shapes[3] = {
    { 8, 4, ship_rows, "ship" },
    { 3, 3, rock_rows, "rock" },
    { 1, 1, dot_rows, "dot" }
};

banked unsigned char screen[H][W];
int clipped;

void clear(void)
{
    int r, c;
    for (r = 0; r < H; r++)
        for (c = 0; c < W; c++)
            screen[r][c] = 0;
}

/* draws shape s with its left column at x and top row at y, ORing the pixels in */
void blit(const struct shape *s, int x, int y, unsigned char ink)
{
    int r, c, sx, sy;
    const unsigned char *row = s->rows;
    for (r = 0; r < s->h; r++, row++) {
        sy = y + r;
        for (c = 0; c < s->w; c++) {
            if (!(*row & (1 << (s->w - 1 - c)))) continue;
            sx = x + c;
            if (sx < 0 || sx >= W || sy < 0 || sy >= H) {
                clipped++;
                continue;
            }
            screen[sy][sx] |= ink;
        }
    }
}

int count_ink(banked unsigned char *p, int n, unsigned char ink)
{
    int k = 0;
    while (n-- > 0)
        if (*p++ & ink) k++;
    return k;
}

const struct shape *by_name(const char *name)
{
    int i;
    const char *a, *b;
    for (i = 0; i < 3; i++) {
        a = shapes[i].name;
        b = name;
        while (*a && *a == *b) { a++; b++; }
        if (*a == *b) return &shapes[i];
    }
    return 0;
}

int bits(unsigned char v)
{
    int n = 0;
    while (v) { n += v & 1; v >>= 1; }
    return n;
}

int area(const struct shape *s)
{
    int r, n = 0;
    for (r = 0; r < s->h; r++) n += bits(s->rows[r]);
    return n;
}

int main()
{
    const struct shape *s;
    int total;

    clear();
    s = by_name("ship");
    if (s != &shapes[0] || s->rows[1] != 0x3C) return 1;
    if (area(s) != 16 || area(by_name("rock")) != 6) return 2;
    if (by_name("moon") != 0) return 3;

    blit(s, 2, 1, 1);
    if (count_ink(&screen[0][0], H * W, 1) != 16 || clipped != 0) return 4;
    if (screen[1][5] != 1 || screen[1][6] != 1 || screen[1][4] != 0) return 5;
    if (screen[4][3] != 1 || screen[4][5] != 0) return 6;

    /* half off the right edge and past the bottom */
    blit(by_name("rock"), 14, 6, 2);
    total = count_ink(screen[6], 2 * W, 2);
    if (total + clipped != 6) return 7;
    if (screen[6][14] != 2 || screen[7][14] != 2 || screen[6][15] != 0) return 8;
    if (clipped != 3 || screen[7][15] != 2) return 9;

    /* off the top-left corner */
    blit(&shapes[0], -4, -2, 4);
    if (count_ink(screen[0], W, 4) != 3 || screen[0][0] != 4 || screen[0][2] != 4) return 10;
    if (clipped != 14 || screen[1][1] != 4 || screen[1][0] != 0) return 11;

    blit(shapes + 2, 15, 7, 8);
    if (screen[7][15] != 10) return 12;
    if (count_ink(&screen[0][0], H * W, 15) != 16 + 3 + 5) return 13;
    return 0;
}
