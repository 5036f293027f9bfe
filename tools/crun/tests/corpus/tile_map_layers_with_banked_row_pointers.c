/* a tile map kept in a bank, reached through layers: structures holding an array of banked
   pointers to their rows; rows are indexed through the member, swapped to scroll, stepped
   along a row, and a layer pointer chooses the layer drawn. */
#define ROWS 4
#define COLS 6

struct layer {
    int width;
    banked unsigned char *row[ROWS];
    unsigned char solid;
};

banked unsigned char ground[ROWS * COLS];
banked unsigned char sky[ROWS * COLS];
struct layer layers[2];

void build(struct layer *l, banked unsigned char *cells, unsigned char base)
{
    int r, c;
    l->width = COLS;
    for (r = 0; r < ROWS; r++) {
        l->row[r] = cells + r * COLS;
        for (c = 0; c < COLS; c++) l->row[r][c] = (unsigned char)(base + r * 16 + c);
    }
}

int row_sum(struct layer *l, int r)
{
    int s = 0, n = l->width;
    banked unsigned char *p = l->row[r];
    while (n--) s += *p++;
    return s;
}

/* scrolls the layer up one row: the row pointers turn, the cells stay where they are */
void scroll_up(struct layer *l)
{
    banked unsigned char *first = l->row[0];
    int r;
    for (r = 0; r < ROWS - 1; r++) l->row[r] = l->row[r + 1];
    l->row[ROWS - 1] = first;
}

int solid_at(struct layer *l, int r, int c)
{
    return l->row[r][c] >= l->solid;
}

int main()
{
    struct layer *top;
    int r, count = 0;
    build(&layers[0], ground, 0);
    build(&layers[1], sky, 0x80);
    layers[0].solid = 0x30;
    layers[1].solid = 0xFF;
    if (sizeof(layers[0].row) != ROWS * sizeof(banked unsigned char *)) return 1;
    if (row_sum(&layers[0], 1) != 6 * 16 + 15) return 2;
    if (layers[1].row[3][5] != 0xB5) return 3;
    scroll_up(&layers[0]);
    if (layers[0].row[0] != ground + COLS) return 4;
    if (layers[0].row[3][0] != 0) return 5;
    if (row_sum(&layers[0], 0) != 6 * 16 + 15) return 6;
    for (r = 0; r < ROWS; r++) {
        int c;
        for (c = 0; c < COLS; c++) count += solid_at(&layers[0], r, c);
    }
    /* row 3 of the ground (now at the top after the scroll) is the solid one */
    if (count != COLS) return 7;
    top = &layers[1];
    top->row[0][0] = 0xFF;
    if (!solid_at(top, 0, 0) || solid_at(top, 0, 1)) return 8;
    if (sky[0] != 0xFF) return 9;
    layers[1].row[2] += 3;
    if (*layers[1].row[2] != 0xA3) return 10;
    if (layers[0].width != COLS || layers[1].solid != 0xFF) return 11;
    return 0;
}
