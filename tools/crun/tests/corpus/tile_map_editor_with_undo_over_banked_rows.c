/* a tile map editor: the map's rows lie in a bank and are reached through a table of banked row
   pointers; a rectangle is cut to a clipboard of near scratch rows and pasted elsewhere, a
   region is flood filled through a stack of cells in common memory, and every change is kept on
   an undo list of banked cell pointers with the tile they held. */
#define ROWS 12
#define COLS 20
#define UNDO 64

struct change {
    banked unsigned char *cell;
    unsigned char was;
    /* Keeps the group number modulo 128, while the counter itself is a plain int. undo_group()
       does not read it: last alone marks where a group ends. */
    unsigned group : 7;
    unsigned last : 1;
};

banked unsigned char map[ROWS][COLS];
banked unsigned char *rows[ROWS];
/* Room for 3 rows of 4 tiles, so cut() and paste() need h <= 3 and w <= 4. */
near unsigned char clip[3][4];
near unsigned char *clip_row;
struct change undo[UNDO];
int nundo, group;
unsigned char stack_y[40], stack_x[40];

int set(int y, int x, unsigned char t)
{
    banked unsigned char *c = rows[y] + x;
    struct change *u;
    /* 0 means either that the tile is already t or that the undo list is full. In both cases the
       map is left alone, so set() makes no change it cannot log. */
    if (*c == t || nundo == UNDO) return 0;
    u = &undo[nundo++];
    u->cell = c;
    u->was = *c;
    u->group = group;
    u->last = 0;
    *c = t;
    return 1;
}

void end_group(void)
{
    /* If nothing was logged since the last call, the top entry is already marked, so an empty
       group adds no undo step. */
    if (nundo > 0) undo[nundo - 1].last = 1;
    group++;
}

int undo_group(void)
{
    int n = 0;
    struct change *u;
    if (nundo == 0) return 0;
    u = &undo[nundo - 1];
    /* The newest entry carries its own last mark, so it is undone before the test; the loop then
       stops at the mark of the group before. Going from newest to oldest gives a cell changed
       twice in one group its first tile back. nundo > 0 comes first so that u is not read below
       undo[0]. */
    do {
        *u->cell = u->was;
        n++;
        nundo--;
        u--;
    } while (nundo > 0 && !u->last);
    return n;
}

void cut(int y, int x, int h, int w)
{
    int r, c;
    for (r = 0; r < h; r++) {
        clip_row = clip[r];
        for (c = 0; c < w; c++) {
            /* Must be saved before set() clears the cell. A cell that is already '.' adds no undo
               entry. */
            clip_row[c] = rows[y + r][x + c];
            set(y + r, x + c, '.');
        }
    }
    end_group();
}

void paste(int y, int x, int h, int w)
{
    int r, c;
    /* A '.' in the clipboard is transparent: the map tile under it stays. */
    for (r = 0; r < h; r++)
        for (c = 0; c < w; c++)
            if (clip[r][c] != '.') set(y + r, x + c, clip[r][c]);
    end_group();
}

int fill(int y, int x, unsigned char t)
{
    int sp = 0, n = 0;
    unsigned char old = rows[y][x];
    if (old == t) return 0;
    stack_y[sp] = y; stack_x[sp++] = x;
    while (sp > 0) {
        --sp;
        y = stack_y[sp];
        x = stack_x[sp];
        /* Two neighbours can push the same cell before it is popped; the second pop finds it
           already filled. */
        if (rows[y][x] != old) continue;
        /* The tile here is old, which differs from t, so set() fails only on a full undo list. The
           part filled so far stays and forms one undo step. */
        if (!set(y, x, t)) break;
        n++;
        if (y > 0 && rows[y - 1][x] == old && sp < 40) { stack_y[sp] = y - 1; stack_x[sp++] = x; }
        if (y < ROWS - 1 && map[y + 1][x] == old && sp < 40) { stack_y[sp] = y + 1; stack_x[sp++] = x; }
        if (x > 0 && *(rows[y] + x - 1) == old && sp < 40) { stack_y[sp] = y; stack_x[sp++] = x - 1; }
        if (x < COLS - 1 && rows[y][x + 1] == old && sp < 40) { stack_y[sp] = y; stack_x[sp++] = x + 1; }
    }
    end_group();
    return n;
}

int count(unsigned char t)
{
    int r, n = 0;
    banked unsigned char *p;
    for (r = 0; r < ROWS; r++)
        for (p = rows[r]; p < rows[r] + COLS; p++) n += *p == t;
    return n;
}

int main()
{
    int r, c;
    for (r = 0; r < ROWS; r++) {
        rows[r] = map[r];
        for (c = 0; c < COLS; c++) map[r][c] = r == 0 || c == 0 || r == ROWS - 1 || c == COLS - 1 ? '#' : '.';
    }
    for (r = 1; r < ROWS - 1; r++) set(r, 8, '#');
    for (c = 1; c < 8; c++) set(6, c, '#');
    end_group();
    /* The border was written straight to the map and is not logged. The 17 entries are 10 tiles
       down column 8 and 7 along row 6. */
    if (count('#') != 2 * COLS + 2 * (ROWS - 2) + 17 || nundo != 17 || !undo[16].last || undo[15].last) return 1;
    set(2, 3, 'k'); set(2, 4, 'e'); set(3, 3, 'y');
    end_group();
    cut(2, 3, 2, 2);
    if (map[2][3] != '.' || clip[0][0] != 'k' || clip[0][1] != 'e' || clip[1][0] != 'y' || clip[1][1] != '.') return 2;
    paste(8, 12, 2, 2);
    /* 17 wall tiles, 3 typed, 3 cut and 3 pasted make 26; the blank fourth cell of the rectangle
       was never logged. */
    if (map[8][12] != 'k' || map[9][12] != 'y' || map[9][13] != '.' || nundo != 26) return 3;
    if (fill(1, 1, '~') != 7 * 5 || fill(1, 1, '~') != 0) return 4;
    if (map[6][1] != '#' || map[5][7] != '~' || map[1][9] != '.' || count('~') != 35) return 5;
    if (undo_group() != 35 || count('~') != 0 || map[3][5] != '.') return 6;
    if (undo_group() != 3 || map[8][12] != '.' || map[9][12] != '.') return 7;
    if (undo_group() != 3 || map[2][3] != 'k' || map[3][3] != 'y' || rows[2][4] != 'e') return 8;
    for (r = 0; r < nundo; r++)
        if (undo[r].cell < &map[0][0] || undo[r].cell >= map[0] + ROWS * COLS) return 9;
    if (undo[nundo - 1].group != 1 || undo[0].group != 0 || undo[17].cell != &map[2][3]) return 10;
    if (undo_group() != 3 || undo_group() != 17 || undo_group() != 0 || count('#') != 2 * COLS + 2 * (ROWS - 2)) return 11;
    return 0;
}
