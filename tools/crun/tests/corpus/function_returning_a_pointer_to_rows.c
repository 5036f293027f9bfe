/* A function that returns a pointer to arrays ("int (*row_at(int i))[4]") gives a value shaped
   as such a pointer: indexed twice it reaches an element (rowp(1)[0][2]), indirected it is a
   row, stored in a pointer to arrays it steps by rows, and sizeof of what it points to is a
   row. Declared first or only defined. A small matrix library hands out rows and blocks. */
int grid[3][4];
long wide[2][2][3];

int (*row_at(int i))[4];

int (*row_at(int i))[4]
{
    return &grid[i];
}

int (*rows_from(int (*base)[4], int skip))[4]
{
    return base + skip;
}

long (*block(int k))[2][3]
{
    return wide + k;
}

int row_sum(int (*r)[4])
{
    int k, s;
    s = 0;
    for (k = 0; k < 4; k++) s += (*r)[k];
    return s;
}

void scale_row(int i, int by)
{
    int k;
    for (k = 0; k < 4; k++) row_at(i)[0][k] *= by;
}

int main()
{
    int i, j;
    int (*r)[4];
    long (*b)[2][3];
    for (i = 0; i < 3; i++)
        for (j = 0; j < 4; j++)
            grid[i][j] = i * 10 + j;
    if (row_at(1)[0][2] != 12) return 1;
    r = row_at(2);
    if ((*r)[3] != 23) return 2;
    if (row_sum(row_at(0)) != 6) return 3;
    if ((*row_at(2))[1] != 21) return 4;
    row_at(1)[0][0] = 99;
    if (grid[1][0] != 99) return 5;
    if (rows_from(grid, 2)[0][1] != 21) return 6;
    if (sizeof(*row_at(0)) != 8) return 7;
    r = row_at(0);
    r++;
    if ((*r)[3] != 13) return 8;
    if (row_at(0)[2][3] != 23) return 9;
    scale_row(2, 3);
    if (grid[2][3] != 69 || grid[1][3] != 13) return 10;
    wide[1][1][2] = 123456L;
    b = block(1);
    if ((*b)[1][2] != 123456L) return 11;
    if (block(0)[1][1][2] != 123456L) return 12;
    if (sizeof(*block(0)) != 24) return 13;
    return 0;
}
