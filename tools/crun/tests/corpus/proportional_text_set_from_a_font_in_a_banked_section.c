/* text set in a proportional font kept as constants in a user section with the bank attribute:
   each glyph record holds its width and columns, a table of banked pointers to the records is
   indexed by character, and the columns are copied into a near line buffer; the prompt and the
   cursor live in a page-zero section, the prompt set from string literals */
.sname user_section_4 fontrom,BANK
.sname user_section_5 zp,PAGE0

struct glyph {
    unsigned char width;
    unsigned char cols[5];
};

user_4 const struct glyph g_space = { 2, { 0, 0 } };
user_4 const struct glyph g_i = { 1, { 0x5F } };
user_4 const struct glyph g_l = { 2, { 0x7F, 0x40 } };
user_4 const struct glyph g_o = { 4, { 0x38, 0x44, 0x44, 0x38 } };
user_4 const struct glyph g_w = { 5, { 0x3C, 0x40, 0x30, 0x40, 0x3C } };
user_4 const struct glyph g_box = { 3, { 0x7F, 0x41, 0x7F } };

typedef banked const struct glyph *gref;

user_4 gref lower[26];

user_5 unsigned char cursor;
user_5 const char *prompt;

near unsigned char line[32];

gref glyph_of(char c)
{
    if (c == ' ') return &g_space;
    if (c >= 'a' && c <= 'z' && lower[c - 'a']) return lower[c - 'a'];
    return &g_box;
}

/* sets one glyph and a blank column after it; 0 when the line is full */
int set_glyph(near unsigned char *to, gref g)
{
    int i;
    if (cursor + g->width + 1 > 32) return 0;
    for (i = 0; i < g->width; i++) to[cursor++] = g->cols[i];
    to[cursor++] = 0;
    return 1;
}

int set_text(const char *s)
{
    int n = 0;
    while (*s && set_glyph(line, glyph_of(*s))) { s++; n++; }
    return n;
}

int width_of(const char *s)
{
    int w = 0;
    while (*s) w += glyph_of(*s++)->width + 1;
    return w;
}

int ink(near unsigned char *from, int n)
{
    int k = 0, b;
    while (n-- > 0)
        for (b = *from++; b; b >>= 1) k += b & 1;
    return k;
}

int main()
{
    lower['i' - 'a'] = &g_i;
    lower['l' - 'a'] = &g_l;
    lower['o' - 'a'] = &g_o;
    lower['w' - 'a'] = &g_w;

    if (glyph_of('o') != &g_o || glyph_of('z') != &g_box || glyph_of(' ')->width != 2) return 1;
    if (width_of("low") != 14 || width_of("oil x") != 5 + 2 + 3 + 3 + 4) return 2;

    prompt = "lo";
    cursor = 0;
    if (set_text(prompt) != 2 || cursor != 8) return 3;
    if (line[0] != 0x7F || line[1] != 0x40 || line[2] != 0 || line[4] != 0x44) return 4;
    if (ink(line, cursor) != 8 + 2 + 8) return 5;

    prompt = " wow io";
    if (set_text(prompt) != 5 || cursor != 8 + 3 + 6 + 5 + 6 + 3 || prompt[3] != 'w') return 6;
    if (line[11] != 0x3C || line[13] != 0x30 || line[26] != 0x3C) return 7;
    cursor = 0;
    if (set_text("wowowowowowo") != 5 || cursor != 28) return 8;
    return 0;
}
