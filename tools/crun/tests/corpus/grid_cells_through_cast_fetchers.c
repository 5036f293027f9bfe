/* A grid read through fetchers of another shape: row and cell fetchers cast to each other's type. */
int grid[3][4];

int (*row_at(int k))[4] { return &grid[k]; }
int *cell_at(int k) { return &grid[k][0]; }

int sum_row(int *(*cell)(int), int k)
{
    int *p;
    int i, s;
    p = cell(k);
    s = 0;
    for (i = 0; i < 4; i++) s += p[i];
    return s;
}

int last_of(int (*(*fetch)(int))[4], int k) { return (*fetch(k))[3]; }

int main()
{
    int *(*cell)(int);
    int (*(*fetch)(int))[4];
    int i, j;

    for (i = 0; i < 3; i++)
        for (j = 0; j < 4; j++) grid[i][j] = i * 10 + j;

    cell = (int *(*)(int))row_at;
    if (cell(1)[2] != 12) return 1;
    fetch = (int (*(*)(int))[4])row_at;
    if ((*fetch(2))[1] != 21) return 2;
    fetch = (int (*(*)(int))[4])cell_at;
    if (fetch(1)[1][0] != 20) return 3;
    if (sum_row((int *(*)(int))row_at, 2) != 86) return 4;
    if (last_of((int (*(*)(int))[4])cell_at, 0) != 3) return 5;
    return 0;
}
