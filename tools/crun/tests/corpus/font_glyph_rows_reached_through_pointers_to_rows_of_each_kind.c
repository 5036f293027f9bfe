/* a five-row font kept as a constant table of glyphs, drawn into a banked frame buffer: a glyph
   is handed round as a pointer to its rows (plain and banked), the font's glyphs are found by a
   table of pointers to them, and a string is written glyph by glyph */
const unsigned char font[5][5] = {
    { 0x0E, 0x11, 0x1F, 0x11, 0x11 },   /* A */
    { 0x1E, 0x11, 0x1E, 0x11, 0x1E },   /* B */
    { 0x0F, 0x10, 0x10, 0x10, 0x0F },   /* C */
    { 0x1E, 0x11, 0x11, 0x11, 0x1E },   /* D */
    { 0x00, 0x00, 0x00, 0x00, 0x00 }    /* blank */
};
const unsigned char *const rows_of[5] = { font[0], font[1], font[2], font[3], font[4] };

banked unsigned char frame[5][8];

typedef banked const unsigned char (*bglyph)[5];

const unsigned char *glyph(char c)
{
    if (c >= 'A' && c <= 'D') return rows_of[c - 'A'];
    return font[4];
}

bglyph glyph_block(char c)
{
    if (c >= 'A' && c <= 'D') return &font[c - 'A'];
    return font + 4;
}

int pixels(banked const unsigned char *rows)
{
    int r, b, n = 0;
    for (r = 0; r < 5; r++)
        for (b = 0; b < 5; b++)
            if (rows[r] >> b & 1) n++;
    return n;
}

void draw(bglyph g, int col)
{
    int r;
    for (r = 0; r < 5; r++) frame[r][col] = (*g)[r];
}

int write_text(banked const char *s)
{
    int col = 0;
    while (*s && col < 8) draw(glyph_block(*s++), col++);
    return col;
}

int main()
{
    const unsigned char *g;
    bglyph b;
    const unsigned char (*walk)[5];
    int total = 0;

    g = glyph('C');
    if (g != font[2] || g[1] != 0x10) return 1;
    if (glyph('z') != &font[4][0]) return 2;
    b = glyph_block('B');
    if (b != font + 1 || (*b)[2] != 0x1E || b[1][0] != 0x0F) return 3;
    if (pixels(*b) != 16 || pixels(font[0]) != 14) return 4;
    if (pixels(glyph_block('D')[0]) != 14) return 5;
    for (walk = font; walk < font + 4; walk++) total += pixels((banked const unsigned char *)*walk);
    if (total != 14 + 16 + 11 + 14) return 6;
    if (write_text("CAB D") != 5) return 7;
    if (frame[0][0] != 0x0F || frame[2][1] != 0x1F || frame[4][2] != 0x1E) return 8;
    if (frame[1][3] != 0 || frame[3][4] != 0x11) return 9;
    if (glyph_block('A') - font != 0 || &glyph_block('D')[0][3] - &font[0][0] != 18) return 10;
    if (rows_of[3] - rows_of[1] != 10) return 11;
    return 0;
}
