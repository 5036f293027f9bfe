/* a platform game's level loader: the levels lie in a bank as rows of 32 tiles, reached
   through banked pointers to rows; a level is run-length decoded into the bank, then the
   visible window is copied row by row into a near screen buffer, and the solid tiles under
   the player are found through a pointer to the screen's rows. */
#define COLS 32
#define ROWS 20
#define LEVELS 3

typedef banked unsigned char (*brows)[COLS];

banked unsigned char levels[LEVELS][ROWS][COLS];
near unsigned char screen[4][COLS];

brows level_rows(int n)
{
    return levels[n];
}

/* pairs of count and tile, ended by a zero count */
int decode(brows to, const unsigned char *packed)
{
    int at = 0, row = 0, col = 0;
    while (packed[0]) {
        int k;
        for (k = 0; k < packed[0]; k++, at++) {
            to[row][col] = packed[1];
            if (++col == COLS) { col = 0; row++; }
        }
        packed += 2;
    }
    return at;
}

void show(brows rows, int top, unsigned char near (*out)[COLS], int count)
{
    int r, c;
    for (r = 0; r < count; r++) {
        banked unsigned char *from = rows[top + r];
        for (c = 0; c < COLS; c++) out[r][c] = from[c];
    }
}

int solid_under(unsigned char near (*rows)[COLS], int x, int y)
{
    while (y < 4 && rows[y][x] < 2) y++;
    return y;
}

int main()
{
    static unsigned char packed[] = { 255, 0, 255, 0, 34, 0, 16, 0, 16, 3, 8, 1, 24, 3,
                                      16, 0, 8, 2, 8, 1, 0, 0 };
    brows lv;
    long sum = 0;
    int i, n;
    for (i = 0; i < LEVELS; i++) {
        lv = level_rows(i);
        n = decode(lv, packed);
        if (n != ROWS * COLS) return 1;
        lv[19][31] = (unsigned char)(i + 7);
    }
    lv = level_rows(1);
    if (lv[17][0] != 0 || lv[17][16] != 3 || lv[18][7] != 1 || lv[18][8] != 3) return 2;
    if (lv[19][16] != 2 || lv[19][24] != 1 || lv[19][31] != 8) return 3;
    if (&levels[2][0][0] - &levels[0][0][0] != 2L * ROWS * COLS) return 4;
    show(lv, 16, screen, 4);
    for (i = 0; i < 4 * COLS; i++) sum += screen[i / COLS][i % COLS] * (long)(i + 1);
    {
        long expect = 0;
        for (i = 0; i < 4 * COLS; i++) expect += levels[1][16 + i / COLS][i % COLS] * (long)(i + 1);
        if (sum != expect || sum == 0) return 5;
    }
    if (solid_under(screen, 0, 0) != 4 || solid_under(screen, 16, 2) != 2) return 6;
    if (solid_under(screen, 26, 0) != 1 || screen[3][31] != 8) return 7;
    if (level_rows(2)[19][31] != 9 || *level_rows(0)[19] != 0) return 8;
    return 0;
}
