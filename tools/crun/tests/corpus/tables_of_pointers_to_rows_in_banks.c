/* a tile map in a bank reached through pointers to its rows: tables of pointers to arrays
   (plain and banked), a typedef of a banked pointer to a row, functions taking and returning
   them, a far table of rows, and near pointers to a scratch row kept outside the banks */
#define W 6
typedef banked unsigned char (*row)[W];

banked unsigned char map[5][W];
far unsigned char back[3][W];
near unsigned char scratch[W];

row rows[3];
unsigned char (*plain_rows[2])[W];
unsigned char common_map[2][W];

row row_at(int y) { return &map[y]; }

int row_sum(row r)
{
    int i, s = 0;
    for (i = 0; i < W; i++) s += (*r)[i];
    return s;
}

void copy_row(near unsigned char *dst, banked unsigned char *src)
{
    int i;
    for (i = 0; i < W; i++) dst[i] = src[i];
}

int count_in(row r, unsigned char v)
{
    int j, c = 0;
    for (j = 0; j < W; j++)
        if (r[0][j] == v) c++;
    return c;
}

int count(int n, unsigned char v)
{
    int i, c = 0;
    for (i = 0; i < n; i++) c += count_in(rows[i], v);
    return c;
}

int main()
{
    int x, y;
    row r;
    near unsigned char *np;

    for (y = 0; y < 5; y++)
        for (x = 0; x < W; x++) map[y][x] = (unsigned char)(y * 10 + x);
    r = row_at(2);
    if ((*r)[3] != 23 || r[1][0] != 30 || row_sum(r) != 20 * W + 15) return 1;
    r++;
    if (r != &map[3] || (*r)[5] != 35) return 2;

    rows[0] = map;
    rows[1] = &map[4];
    rows[2] = back;
    back[0][1] = 41;
    back[0][4] = 41;
    if (count(3, 41) != 3) return 3;
    (*rows[2])[2] = 7;
    if (back[0][2] != 7 || rows[2][1] != &back[1]) return 4;
    rows[2] = common_map + 1;
    common_map[1][5] = 41;
    if (count(3, 41) != 2) return 5;

    plain_rows[0] = common_map;
    plain_rows[1] = common_map + 1;
    (*plain_rows[1])[0] = 3;
    if (common_map[1][0] != 3 || plain_rows[1] - plain_rows[0] != 1) return 6;

    copy_row(scratch, map[1]);
    np = scratch + 2;
    if (*np != 12 || np[3] != 15) return 7;
    copy_row(scratch, *rows[1]);
    if (scratch[0] != 40 || row_sum(row_at(4)) != 40 * W + 15) return 8;
    return 0;
}
