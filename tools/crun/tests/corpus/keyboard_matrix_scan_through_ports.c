/* a keyboard matrix scanned through two memory-mapped ports, as on a home computer: a row is
   selected by a low bit in the column port, pressed keys read as low bits in the row port;
   the "hardware" is simulated by a routine that answers for the selected row. 0xC100 is free RAM */
#define COL_PORT (*(volatile unsigned char *)0xC100)
#define ROW_PORT (*(volatile unsigned char *)0xC101)

static const char keymap[8][8] = {
    "12345678", "qwertyui", "asdfghjk", "zxcvbnm,",
    "90-=[];'", "op\\/.   ", "lQWERTYU", "        "
};

volatile unsigned char pressed[8];   /* the simulated switches: a set bit is a pressed key */

void hardware()
{
    unsigned char sel = ~COL_PORT, v = 0;
    int r;
    for (r = 0; r < 8; r++)
        if (sel & (1 << r))
            v |= pressed[r];
    ROW_PORT = ~v;
}

struct scan {
    unsigned char last[8];
    char queue[16];
    int n;
};

int scan_keys(struct scan *s)
{
    volatile unsigned char *col = (volatile unsigned char *)0xC100;
    unsigned char row, bits, fresh;
    int found = 0, c;

    for (row = 0; row < 8; row++) {
        *col = ~(1 << row);
        hardware();
        bits = ~ROW_PORT;
        fresh = bits & ~s->last[row];
        s->last[row] = bits;
        for (c = 0; fresh; c++, fresh >>= 1)
            if (fresh & 1 && s->n < 16) {
                s->queue[s->n++] = keymap[row][c];
                found++;
            }
    }
    return found;
}

int main()
{
    struct scan s;
    int i;

    for (i = 0; i < 8; i++)
        s.last[i] = 0;
    s.n = 0;
    if (scan_keys(&s) != 0) return 1;
    pressed[1] = 1 << 2;            /* e */
    pressed[3] = 1 << 7 | 1;        /* , z */
    if (scan_keys(&s) != 3 || s.queue[0] != 'e' || s.queue[1] != 'z' || s.queue[2] != ',') return 2;
    if (scan_keys(&s) != 0) return 3;
    pressed[1] = 0;
    pressed[5] = 1 << 2;            /* \ */
    if (scan_keys(&s) != 1 || s.queue[3] != '\\') return 4;
    pressed[1] = 1 << 2;
    if (scan_keys(&s) != 1 || s.queue[4] != 'e' || COL_PORT != 0x7F) return 5;
    return 0;
}
