/* a knight's tour: the board's rows lie in a bank and are reached through a table of banked row
   pointers, itself in a bank; each step goes to the square with the fewest onward moves, ties
   to the first in the move table, and the tour is checked square by square afterwards. */
#define SIZE 5

typedef banked unsigned char *brow;

banked unsigned char squares[SIZE][SIZE];
banked brow rows[SIZE];
const signed char dx[8] = { 1, 2, 2, 1, -1, -2, -2, -1 };
const signed char dy[8] = { -2, -1, 1, 2, 2, 1, -1, -2 };
long probes;

brow row_of(banked brow *board, int y) { return board[y]; }

int free_at(banked brow *board, int x, int y)
{
    probes++;
    return x >= 0 && x < SIZE && y >= 0 && y < SIZE && row_of(board, y)[x] == 0;
}

int onward(banked brow *board, int x, int y)
{
    int k, n = 0;
    for (k = 0; k < 8; k++) n += free_at(board, x + dx[k], y + dy[k]);
    return n;
}

/* walks from (x, y); the number of squares visited */
int tour(banked brow *board, int x, int y)
{
    int step, k, best, fewest, n, nx, ny;
    board[y][x] = 1;
    for (step = 2; step <= SIZE * SIZE; step++) {
        best = -1;
        fewest = 9;
        for (k = 0; k < 8; k++) {
            if (!free_at(board, x + dx[k], y + dy[k])) continue;
            n = onward(board, x + dx[k], y + dy[k]);
            if (n < fewest) { fewest = n; best = k; }
        }
        if (best < 0) return step - 1;
        x += dx[best];
        y += dy[best];
        board[y][x] = step;
    }
    return SIZE * SIZE;
}

/* each step after the first is a knight's move from the one before, and no step is missing */
int check(banked brow *board, int count)
{
    int at[SIZE * SIZE + 1], s, k, x, y, ax, ay;
    for (s = 0; s <= count; s++) at[s] = -1;
    for (k = 0; k < SIZE * SIZE; k++) {
        s = board[k / SIZE][k % SIZE];
        if (s >= 1 && s <= count) at[s] = k;
    }
    for (s = 1; s <= count; s++) {
        if (at[s] < 0) return 0;
        if (s == 1) continue;
        x = at[s] % SIZE - at[s - 1] % SIZE;
        y = at[s] / SIZE - at[s - 1] / SIZE;
        ax = x < 0 ? -x : x;
        ay = y < 0 ? -y : y;
        if (!((ax == 1 && ay == 2) || (ax == 2 && ay == 1))) return 0;
    }
    return 1;
}

void clear(banked brow *board)
{
    int x, y;
    for (y = 0; y < SIZE; y++)
        for (x = 0; x < SIZE; x++) board[y][x] = 0;
}

int main(void)
{
    int y, visited;
    for (y = 0; y < SIZE; y++) rows[y] = squares[y];
    clear(rows);
    visited = tour(rows, 0, 0);
    if (visited != SIZE * SIZE || !check(rows, visited)) return 1;
    if (squares[0][0] != 1 || squares[1][2] != 2) return 2;
    /* the rows swapped top for bottom: the same walk, mirrored */
    for (y = 0; y < SIZE; y++) rows[y] = squares[SIZE - 1 - y];
    clear(rows);
    visited = tour(rows, 0, 0);
    if (visited != SIZE * SIZE || squares[SIZE - 1][0] != 1 || squares[SIZE - 2][2] != 2) return 3;
    rows[2][2] = 99;                             /* a square taken out: the check fails */
    if (check(rows, SIZE * SIZE)) return 4;
    if (probes != 1152) return 5;
    return 0;
}
