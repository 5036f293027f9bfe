/* a tile engine keeps map rows in a bank and a few hot rows in common memory; tables of
   row pointers of each kind are walked through pointers to pointers whose levels have
   different kinds: a plain pointer to banked rows, a banked pointer to plain rows and
   a pointer to the common table stepped in place. */
banked int map[3][6];
int hot[2][6];
banked int *rows[3];
int *hot_rows[2];
banked int **hot_view;
banked int * banked *row_view;

int total(banked int * banked *r, int n, int w)
{
    int s = 0, i, j;
    for (i = 0; i < n; i++)
        for (j = 0; j < w; j++) s += r[i][j];
    return s;
}

int hot_total(banked int **r, int n)
{
    int s = 0, j;
    while (n-- > 0) {
        for (j = 0; j < 6; j++) s += (*r)[j];
        r++;
    }
    return s;
}

void fill_row(banked int *row, int base)
{
    int j;
    for (j = 0; j < 6; j++) row[j] = base + j;
}

int *next_row(int **pp)
{
    int *r = *pp;
    *pp = r + 6;
    return r;
}

int main()
{
    int i;
    int *cursor;
    int *r;
    banked int **hp;

    for (i = 0; i < 3; i++) {
        rows[i] = map[i];
        fill_row(rows[i], i * 10);
    }
    for (i = 0; i < 2; i++) {
        hot_rows[i] = hot[i];
        fill_row(hot[i], 100);
    }
    row_view = rows;
    if (total(row_view, 3, 6) != 225) return 1;
    if (total(rows + 1, 2, 2) != 62) return 2;
    hot_view = hot_rows;
    if (hot_total(hot_view, 2) != 1230) return 3;
    hot_view[1][0] = 0;
    if (hot[1][0] != 0 || hot_total(hot_rows, 2) != 1130) return 4;
    cursor = hot[0];
    r = next_row(&cursor);
    if (r != hot[0] || cursor != hot[1]) return 5;
    hp = &hot_rows[1];
    if ((*hp)[2] != 102 || hp[0] != hot[1]) return 6;
    row_view = &rows[2];
    row_view[0][5] = -1;
    if (map[2][5] != -1 || *row_view != map[2]) return 7;
    rows[0] = map[2];
    if (total(rows, 2, 6) != 184) return 8;
    return 0;
}
