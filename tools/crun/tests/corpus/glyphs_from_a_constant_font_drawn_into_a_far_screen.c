/* a text screen drawn from a constant 8x8 font: each glyph is found through a table of pointers
   to constant rows, drawn into a screen kept in a bank, and read back through a far pointer to
   check the bits of every glyph; a glyph's rows are compared with the font's through the
   pointer a lookup returns */
#define COLS 4
#define ROWS 8

const unsigned char font_bits[5][8] = {
    { 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00 },   /* blank */
    { 0x18, 0x24, 0x42, 0x7E, 0x42, 0x42, 0x42, 0x00 },   /* A */
    { 0x7C, 0x42, 0x42, 0x7C, 0x42, 0x42, 0x7C, 0x00 },   /* B */
    { 0x3C, 0x42, 0x40, 0x40, 0x40, 0x42, 0x3C, 0x00 },   /* C */
    { 0x7E, 0x40, 0x40, 0x7C, 0x40, 0x40, 0x7E, 0x00 }    /* E */
};

const unsigned char *const glyph_rows[5] = {
    font_bits[0], font_bits[1], font_bits[2], font_bits[3], font_bits[4]
};

const char glyph_names[] = " ABCE";

far unsigned char screen[ROWS][COLS];

const unsigned char *glyph_for(char c)
{
    const char *n;
    for (n = glyph_names; *n; n++)
        if (*n == c) return glyph_rows[n - glyph_names];
    return glyph_rows[0];
}

void draw_glyph(far unsigned char *column, const unsigned char *rows)
{
    int r;
    for (r = 0; r < ROWS; r++)
        column[r * COLS] = rows[r];
}

void draw_text(const char *text)
{
    int c;
    for (c = 0; c < COLS && text[c]; c++)
        draw_glyph(&screen[0][c], glyph_for(text[c]));
}

int count_bits(unsigned char b)
{
    int n = 0;
    while (b) {
        n += b & 1;
        b >>= 1;
    }
    return n;
}

int lit_in_column(int c)
{
    far unsigned char *p = &screen[0][c];
    int r, n = 0;
    for (r = 0; r < ROWS; r++, p += COLS)
        n += count_bits(*p);
    return n;
}

int same_rows(far unsigned char *column, const unsigned char *rows)
{
    int r;
    for (r = 0; r < ROWS; r++)
        if (column[r * COLS] != rows[r]) return 0;
    return 1;
}

int main()
{
    const unsigned char *g;
    int c, total = 0;

    g = glyph_for('B');
    if (g != font_bits[2]) return 1;
    if (glyph_for('?') != glyph_rows[0]) return 2;
    if (g[3] != 0x7C) return 3;
    if (glyph_for('E') - glyph_for('A') != 3 * 8) return 4;

    draw_text("CAB ");
    if (!same_rows(&screen[0][0], font_bits[3])) return 5;
    if (!same_rows(&screen[0][1], glyph_for('A'))) return 6;
    if (!same_rows(&screen[0][2], g)) return 7;
    if (!same_rows(&screen[0][3], glyph_rows[0])) return 8;

    for (c = 0; c < COLS; c++) total += lit_in_column(c);
    if (lit_in_column(1) != 18) return 9;
    if (lit_in_column(3) != 0) return 10;
    if (total != 15 + 18 + 23) return 11;
    if (screen[3][2] != 0x7C || screen[6][0] != 0x3C) return 12;
    return 0;
}
