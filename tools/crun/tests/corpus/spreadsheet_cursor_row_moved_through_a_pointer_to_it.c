/* A small spreadsheet: the cursor is a pointer to the current row of cells, moved and read
   through a pointer to it by helpers that take its address. */
#define COLS 4

int cells[4][COLS] = { {1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16} };

struct view {
    int top;
    int (*cursor)[COLS];
};

int (*home)[COLS];

void move_down(int (**at)[COLS], int rows) { *at += rows; }

int cell_at(int (**at)[COLS], int row, int col) { return (*at)[row][col]; }

int row_sum(int (**at)[COLS], int row)
{
    int col, sum;
    sum = 0;
    for (col = 0; col < COLS; col++) sum += at[0][row][col];
    return sum;
}

int (**first_of(int (**list)[COLS]))[COLS] { return list; }

int main()
{
    int (*cur)[COLS];
    int (**at)[COLS];
    int (*marks[2])[COLS];
    struct view v;
    int row, col;

    cur = cells;
    at = &cur;
    row = 1;
    col = 2;
    if ((*at)[row][col] != 7) return 1;
    move_down(&cur, 2);
    if (cur[0][0] != 9) return 2;
    if (cell_at(&cur, 1, 3) != 16) return 3;
    if (row_sum(at, 0) != 42) return 4;

    home = cells;
    at = &home;
    if (at[0][row][col] != 7) return 5;
    move_down(at, 1);
    if (home[0][1] != 6) return 6;

    v.top = 0;
    v.cursor = cells;
    move_down(&v.cursor, 3);
    if (cell_at(&v.cursor, 0, col) != 15) return 7;

    marks[0] = cells;
    marks[1] = cells + 2;
    at = first_of(&marks[0]);
    at++;
    if ((*at)[row][col] != 15) return 8;
    if (*first_of(&cur) != cells + 2) return 9;
    return 0;
}
