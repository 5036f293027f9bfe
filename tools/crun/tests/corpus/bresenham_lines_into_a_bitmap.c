/* lines, rectangles and a circle drawn into a 64x32 one-bit bitmap, then counted and checked */
#define WIDTH 64
#define HEIGHT 32

/* Eight pixels to a byte, the leftmost in the top bit: x = 10 is byte 1, mask 0x20. */
unsigned char bitmap[HEIGHT][WIDTH / 8];

void plot(int x, int y)
{
    if (x < 0 || y < 0 || x >= WIDTH || y >= HEIGHT)
        return;
    bitmap[y][x >> 3] |= 0x80 >> (x & 7);
}

/* Unlike plot, this does no clipping, so the coordinates must lie inside the bitmap. */
int point(int x, int y)
{
    return (bitmap[y][x >> 3] & (0x80 >> (x & 7))) != 0;
}

void line(int x0, int y0, int x1, int y1)
{
    int dx = x1 > x0 ? x1 - x0 : x0 - x1;
    /* dy is the height negated, so err can combine both distances by addition alone. */
    int dy = y1 > y0 ? y0 - y1 : y1 - y0;
    int sx = x0 < x1 ? 1 : -1;
    int sy = y0 < y1 ? 1 : -1;
    int err = dx + dy, e2;

    for (;;) {
        plot(x0, y0);
        /* Tested after plotting, so the end point is drawn and a line of one point works. */
        if (x0 == x1 && y0 == y1)
            break;
        /* Both tests use this one saved value although err changes between them; when both hold,
           the step is diagonal. */
        e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

void circle(int cx, int cy, int r)
{
    int x = r, y = 0, err = 1 - r;
    /* Walks one eighth of the circle, from (r, 0) until y passes x, and mirrors each point into
       the other seven. */
    while (x >= y) {
        plot(cx + x, cy + y); plot(cx - x, cy + y);
        plot(cx + x, cy - y); plot(cx - x, cy - y);
        plot(cx + y, cy + x); plot(cx - y, cy + x);
        plot(cx + y, cy - x); plot(cx - y, cy - x);
        y++;
        /* A negative err keeps the column; otherwise x moves in by one. Both updates use the y
           already advanced. */
        if (err < 0)
            err += 2 * y + 1;
        else {
            x--;
            err += 2 * (y - x) + 1;
        }
    }
}

int count_bits()
{
    unsigned char *p = &bitmap[0][0], b;
    int n = 0;
    while (p < &bitmap[HEIGHT - 1][WIDTH / 8 - 1] + 1) {
        /* b & (b - 1) clears the lowest set bit, so the inner loop runs once per set pixel. */
        for (b = *p++; b; b &= b - 1)
            n++;
    }
    return n;
}

void clear()
{
    unsigned char *p;
    for (p = bitmap[0]; p != bitmap[0] + sizeof bitmap; )
        *p++ = 0;
}

int main()
{
    line(0, 0, 63, 31);
    if (count_bits() != 64 || !point(63, 31) || !point(32, 16) || point(0, 1)) return 1;
    clear();
    line(10, 5, 10, 25);
    line(50, 20, 5, 20);
    /* The vertical line has 21 pixels and the horizontal one 46; they share (10, 20), which is
       counted once. */
    if (count_bits() != 21 + 46 - 1) return 2;
    /* The row starts at x = 5, so byte 0 has only its last three pixels set. */
    if (bitmap[20][1] != 0xFF || bitmap[20][0] != 0x07) return 3;
    clear();
    line(60, 2, 3, 29);
    if (!point(3, 29) || !point(60, 2) || count_bits() != 58) return 4;
    clear();
    circle(32, 16, 10);
    if (!point(42, 16) || !point(32, 6) || !point(22, 16) || point(32, 16)) return 5;
    if (count_bits() != 56) return 6;
    /* Much of this circle lies outside the bitmap and relies on the clipping in plot. Drawing only
       sets bits, so the count cannot fall. */
    circle(0, 0, 40);
    return count_bits() < 56 ? 7 : 0;
}
