/* a terminal's character set and prompts kept as constants in a section with the bank
   attribute: a constant table of glyph records, a constant width, constant prompt strings and
   a pointer to constant text that walks them, all in the section and reached through its bank
   entries; a banked pointer to the constant records is passed and returned */
.sname user_section_4 charrom,BANK

struct glyph {
    char code;
    unsigned char rows[4];
};

user_4 const struct glyph charset[4] = {
    { 'I', { 0x0E, 0x04, 0x04, 0x0E } },
    { 'L', { 0x08, 0x08, 0x08, 0x0E } },
    { 'O', { 0x0E, 0x0A, 0x0A, 0x0E } },
    { 'T', { 0x0E, 0x04, 0x04, 0x04 } }
};
user_4 const int glyph_width = 4;
user_4 const long rom_id = 70001L;
user_4 const char ready[] = "READY";
user_4 const char *const prompts[2] = { "OK", "LOAD" };
user_4 const char *scan;
static user_4 const unsigned char weights[4] = { 1, 2, 4, 8 };

typedef banked const struct glyph *glyph_ref;

glyph_ref find_glyph(char c)
{
    glyph_ref g;
    for (g = charset; g < charset + 4; g++)
        if (g->code == c) return g;
    return 0;
}

int ink(glyph_ref g)
{
    int r, b, n = 0;
    for (r = 0; r < 4; r++)
        for (b = 0; b < glyph_width; b++)
            if (g->rows[r] & weights[b]) n++;
    return n;
}

int ink_of_scan(void)
{
    int n = 0;
    glyph_ref g;
    for (; *scan; scan++) {
        g = find_glyph(*scan);
        if (g) n += ink(g);
    }
    return n;
}

int main()
{
    glyph_ref g;

    g = find_glyph('O');
    if (g != &charset[2] || g->rows[1] != 0x0A) return 1;
    if (find_glyph('Z') != 0 || find_glyph('I') != charset) return 2;
    if (ink(g) != 10 || ink(&charset[1]) != 6) return 3;
    if (glyph_width != 4 || rom_id != 70001L) return 4;
    if (ready[4] != 'Y' || sizeof ready != 6) return 5;
    if (prompts[1][3] != 'D' || prompts[0][1] != 'K') return 6;
    scan = "LOT";
    if (ink_of_scan() != 6 + 10 + 6) return 7;
    if (*scan != 0 || scan[-1] != 'T') return 8;
    scan = prompts[0];
    if (ink_of_scan() != 10 || scan != prompts[0] + 2) return 9;
    if (weights[3] != 8) return 10;
    return 0;
}
