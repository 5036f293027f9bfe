/* constant objects of every placement (scalars, tables and structures, with and without
   initializers, declared extern and used before their definitions) read directly, through
   plain and banked pointers, passed to functions, returned, kept in structure members and
   compared */
struct level { int width, height; char name[6]; };

/* scaled and remaining read tile_size and score_limit through these declarations, before the
   definitions give the values. */
extern const int tile_size;
extern const long score_limit;
extern const unsigned char palette[8];
extern const struct level levels[3];

const char *level_name(int i);
int scaled(int n) { return n * tile_size; }
long remaining(long got) { return score_limit - got; }

const int tile_size = 8;
const long score_limit = 150000L;
const char hello_mark = 'h';
const unsigned char palette[8] = { 0, 17, 34, 51, 68, 85, 102, 119 };
/* The five letters of "woods" or "tower" and the terminator fill name exactly, so a longer name
   would leave no room for the terminator. */
const struct level levels[3] = {
    { 20, 12, "cave" }, { 32, 24, "woods" }, { 40, 30, "tower" }
};
/* Without an initializer a file-scope object is all zeros, which main checks for this table and
   for blank_level. */
const int blank_table[4];
const struct level blank_level;
const int *const steps_at = &blank_table[0];

/* Both pointers refer to the constant tables and copy nothing, so stepping lv moves the view and
   leaves the levels alone. */
struct view { const unsigned char *colours; const struct level *lv; int count; };

const char *level_name(int i) { return levels[i].name; }

/* n counts down while c steps through the bytes; an n of zero or less gives 0. */
int sum_colours(const unsigned char *c, int n)
{
    int s = 0;
    while (n-- > 0) s += *c++;
    return s;
}

/* Starting w at 0 makes an empty range give 0. */
int widest(const struct level *l, int n)
{
    int i, w = 0;
    for (i = 0; i < n; i++)
        if (l[i].width > w) w = l[i].width;
    return w;
}

const struct level *pick(int i) { return &levels[i]; }

/* The same walk as sum_colours through a banked pointer; main hands it both a banked pointer and
   the plain address palette + 4. */
int banked_sum(banked const unsigned char *c, int n)
{
    int s = 0;
    while (n-- > 0) s += *c++;
    return s;
}

int banked_area(banked const struct level *l) { return l->width * l->height; }

int main()
{
    struct view v;
    const unsigned char *pc;
    const struct level *lp;
    banked const unsigned char *bc;
    banked const struct level *bl;
    const char *nm;

    if (scaled(3) != 24) return 1;
    if (remaining(50000L) != 100000L) return 2;
    if (hello_mark != 'h') return 3;
    if (palette[7] != 119 || levels[1].height != 24) return 4;
    if (blank_table[2] != 0 || blank_level.width != 0 || blank_level.name[0] != 0) return 5;
    if (steps_at[3] != 0 || steps_at != blank_table) return 6;

    pc = palette;
    if (pc[3] != 51 || sum_colours(pc, 8) != 476) return 7;
    pc += 5;
    if (*pc != 85 || pc != &palette[5] || pc - palette != 5) return 8;

    lp = levels;
    if (widest(lp, 3) != 40 || lp[2].name[1] != 'o') return 9;
    lp = pick(1);
    if (lp != &levels[1] || lp->width != 32) return 10;
    nm = level_name(2);
    if (nm[0] != 't' || nm[4] != 'r') return 11;

    /* The view starts at the third colour, so colours[1] is palette[3], 51, and the three colours
       summed are 34, 51 and 68. */
    v.colours = palette + 2;
    v.lv = &levels[0];
    v.count = 3;
    if (v.colours[1] != 51 || v.lv->name[2] != 'v') return 12;
    if (sum_colours(v.colours, v.count) != 34 + 51 + 68) return 13;
    v.lv++;
    if (v.lv != levels + 1 || v.lv->height != 24) return 14;

    bc = palette;
    if (bc[6] != 102 || banked_sum(bc, 4) != 102) return 15;
    if (banked_sum(palette + 4, 4) != 68 + 85 + 102 + 119) return 16;
    bl = &levels[2];
    /* 40 * 30 is 1200 and 20 * 12 is 240; the second call passes the plain array where a banked
       pointer is expected. */
    if (banked_area(bl) != 1200 || banked_area(levels) != 240) return 17;
    if (bl->name[0] != 't' || bl != &levels[2]) return 18;
    bl--;
    if (bl->width != 32) return 19;
    return 0;
}
