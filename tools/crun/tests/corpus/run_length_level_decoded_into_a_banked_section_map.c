/* a game level stored as constant run-length pairs is decoded into a tile map kept in a section
   with the bank attribute; a view structure keeps a banked pointer to the map's current row, a
   near pointer to a row buffer and a pointer to the constant tile names; rows are copied,
   counted and compared through them */
.sname user_section_4 levelmap,BANK

#define W 8
#define H 4

const unsigned char level_runs[] = {
    8, 1,  1, 1, 6, 0, 1, 1,  1, 1, 2, 0, 1, 2, 3, 0, 1, 1,  8, 1,  0
};
const char *const tile_names[3] = { "floor", "wall", "gem" };
const char tile_marks[3] = { '.', '#', '*' };

user_4 unsigned char map[H][W];
user_4 int gems;

near unsigned char row_buffer[W];

struct view {
    banked unsigned char *row;
    near unsigned char *buffer;
    const char *const *names;
    int y;
};

int decode(const unsigned char *runs, banked unsigned char *to, int room)
{
    int n = 0, k;
    while (runs[0] != 0) {
        for (k = 0; k < runs[0] && n < room; k++, n++)
            to[n] = runs[1];
        runs += 2;
    }
    return n;
}

typedef banked unsigned char *map_row;

map_row row_at(int y)
{
    return map[y];
}

void load_row(struct view *v, int y)
{
    int x;
    v->y = y;
    v->row = row_at(y);
    for (x = 0; x < W; x++) v->buffer[x] = v->row[x];
}

int count_tiles(near unsigned char *row, unsigned char tile)
{
    int x, n = 0;
    for (x = 0; x < W; x++)
        if (row[x] == tile) n++;
    return n;
}

const char *tile_under(struct view *v, int x)
{
    return v->names[v->buffer[x]];
}

int main()
{
    struct view v;
    int y, walls = 0;
    banked unsigned char *p;

    if (decode(level_runs, map[0], W * H) != W * H) return 1;
    if (map[0][7] != 1 || map[1][1] != 0 || map[2][3] != 2 || map[3][0] != 1) return 2;

    v.buffer = row_buffer;
    v.names = tile_names;
    for (y = 0; y < H; y++) {
        load_row(&v, y);
        walls += count_tiles(v.buffer, 1);
        gems += count_tiles(row_buffer, 2);
    }
    if (walls != 8 + 2 + 2 + 8 || gems != 1) return 3;
    if (v.y != 3 || v.row != map[3] || v.row - map[0] != 3 * W) return 4;

    load_row(&v, 2);
    if (tile_under(&v, 3) != tile_names[2] || tile_under(&v, 0)[0] != 'w') return 5;
    if (tile_marks[v.buffer[4]] != '.') return 6;

    p = row_at(2) + 3;
    *p = 0;
    gems--;
    load_row(&v, 2);
    if (count_tiles(row_buffer, 2) != 0 || gems != 0) return 7;
    if (p != &map[2][3] || p <= v.row) return 8;
    return 0;
}
