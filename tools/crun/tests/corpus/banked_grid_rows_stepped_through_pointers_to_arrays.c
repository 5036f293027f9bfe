/* A height map kept in a bank is scanned row by row through banked pointers to its rows,
   stepped with ++, --, += and -=, and a local map on the frame through plain ones; rows are
   counted as differences and compared with the map's own row addresses. */
#define COLS 5

banked int height[4][COLS];

typedef banked int (*brow)[COLS];

int row_sum(banked int (*r)[COLS])
{
    int s, k;
    banked int *c;
    s = 0;
    c = *r;
    for (k = 0; k < COLS; k++)
        s += *c++;
    return s;
}

brow highest_row(brow first, int n)
{
    brow best;
    brow r;
    best = first;
    for (r = first + 1; r < first + n; r++)
        if (row_sum(r) > row_sum(best))
            best = r;
    return best;
}

int main()
{
    banked int (*r)[COLS];
    int local[3][COLS];
    int (*lr)[COLS];
    int i, j;

    for (i = 0; i < 4; i++)
        for (j = 0; j < COLS; j++)
            height[i][j] = (i * 7 + j * 3) % 10;

    if (sizeof(*r) != COLS * sizeof(int)) return 1;
    if (sizeof(**r) != sizeof(int)) return 2;
    if (sizeof(r[1][2]) != sizeof(int)) return 3;
    if (sizeof(*lr) != sizeof(local[0])) return 4;

    r = height;
    r++;
    if ((*r)[0] != 7) return 5;
    r += 2;
    if (r - height != 3) return 6;
    if (r[0][1] != (21 + 3) % 10) return 7;
    --r;
    if (r != &height[2] || r >= height + 3) return 8;
    r -= 2;
    if (r != height) return 9;

    r = highest_row(height, 4);
    if (r - height != 1) return 10;
    if (row_sum(r) != 7 + 0 + 3 + 6 + 9) return 11;
    (*r)[4] -= 9;
    ++(*r)[0];
    if (row_sum(r) != 17) return 12;
    r = highest_row(height, 4);
    if (r != height) return 13;

    for (lr = local, i = 0; lr < local + 3; lr++, i++)
        for (j = 0; j < COLS; j++)
            (*lr)[j] = i + j;
    lr -= 3;
    if (lr != local) return 14;
    lr += 2;
    if ((*lr)[4] != 6) return 15;
    if (lr - local != 2) return 16;
    (*lr)[1] += 10;
    if (local[2][1] != 13) return 17;
    if (lr[-1][3] != 4) return 18;
    return 0;
}
