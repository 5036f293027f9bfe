/* a falling block game's core: each piece's four rotations are 4x4 masks kept in a bank and
   reached through banked pointers in a near piece record; pieces are dropped into a well of
   near row words, full rows are cleared and the score is kept as a long. */
#define ROWS 12
#define COLS 8

typedef banked unsigned int *masks;

struct piece {
    masks turns;                  /* four rotations, one 16-bit mask each */
    int rot, x, y;
};

banked unsigned int shapes[3][4];
static const unsigned int shape_init[3][4] = {
    { 0x0F00, 0x2222, 0x00F0, 0x4444 },    /* bar */
    { 0x0660, 0x0660, 0x0660, 0x0660 },    /* square */
    { 0x0E40, 0x4C40, 0x4E00, 0x4640 }     /* tee */
};

int cell(struct piece near *p, int r, int c)
{
    return (p->turns[p->rot & 3] >> (15 - (r * 4 + c))) & 1;
}

int fits(near unsigned int *well, struct piece near *p, int x, int y)
{
    int r, c;
    for (r = 0; r < 4; r++)
        for (c = 0; c < 4; c++)
            if (cell(p, r, c)) {
                if (x + c < 0 || x + c >= COLS || y + r >= ROWS) return 0;
                if (y + r >= 0 && (well[y + r] >> (x + c)) & 1) return 0;
            }
    return 1;
}

/* drops the piece, fixes it and answers the rows cleared */
int drop(near unsigned int *well, struct piece near *p)
{
    int r, c, k, cleared = 0;
    while (fits(well, p, p->x, p->y + 1)) p->y++;
    for (r = 0; r < 4; r++)
        for (c = 0; c < 4; c++)
            if (cell(p, r, c)) well[p->y + r] |= 1u << (p->x + c);
    for (r = ROWS - 1; r >= 0; r--)
        if (well[r] == (1u << COLS) - 1) {
            for (k = r; k > 0; k--) well[k] = well[k - 1];
            well[0] = 0;
            cleared++;
            r++;
        }
    return cleared;
}

long score_for(int rows, int level)
{
    static const int base[5] = { 0, 40, 100, 300, 1200 };
    return (long)base[rows] * (level + 1);
}

int main(void)
{
    static const char plan[][3] = {     /* shape, rotation, column */
        { 0, 0, 0 }, { 0, 0, 4 }, { 1, 0, -1 }, { 1, 0, 1 }, { 1, 0, 3 }, { 1, 0, 5 },
        { 2, 2, 2 }, { 0, 1, 4 }
    };
    unsigned int well[ROWS];
    struct piece cur;
    long score = 0;
    int i, j, lines = 0, height;
    for (i = 0; i < 3; i++)
        for (j = 0; j < 4; j++) shapes[i][j] = shape_init[i][j];
    for (i = 0; i < ROWS; i++) well[i] = 0;
    for (i = 0; i < (int)(sizeof plan / sizeof plan[0]); i++) {
        int got;
        cur.turns = shapes[plan[i][0]];
        cur.rot = plan[i][1];
        cur.x = plan[i][2];
        cur.y = -2;
        if (!fits(well, &cur, cur.x, cur.y + 1)) return 1;
        got = drop(well, &cur);
        lines += got;
        score += score_for(got, lines / 2);
    }
    for (height = 0; height < ROWS && !well[height]; height++)
        ;
    if (lines != 3) return 2;
    if (score != 40 + 100 * 2) return 3;
    if (ROWS - height != 4) return 4;
    if (well[ROWS - 1] != 0x5C || well[ROWS - 2] != 0x48 || well[ROWS - 3] != 0x40) return 5;
    return 0;
}
