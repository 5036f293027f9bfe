/* A table of pointers to pointers to rows: each element points into a table of row pointers,
   indexed down to the numbers, stepped, sized, kept in a structure and passed on (declared before
   and defined after its use). */
int grid[3][4];
int (*rows[3])[4];
int (**pr[2])[4];

struct holder { int k; int (**slot[2])[4]; } h;

int pick(int (**t[2])[4], int i, int j);

int main()
{
    int (**lp[2])[4];
    int i, j;
    for (i = 0; i < 3; i++)
        for (j = 0; j < 4; j++)
            grid[i][j] = i * 10 + j;
    rows[0] = &grid[0];
    rows[1] = &grid[1];
    rows[2] = &grid[2];
    pr[0] = &rows[0];
    pr[1] = &rows[2];
    if (pr[0][1][0][2] != 12) return 1;
    if ((*pr[1])[0][3] != 23) return 2;
    if ((**pr[0])[1] != 1) return 3;
    if (sizeof(pr) != 2 * sizeof(int (**)[4])) return 4;
    if (sizeof(*pr[0]) != sizeof(int (*)[4])) return 5;
    if (sizeof(**pr[0]) != 4 * sizeof(int)) return 6;
    lp[0] = pr[1];
    lp[1] = pr[0] + 1;
    if (lp[1][0][0][0] != 10) return 7;
    if (pick(lp, 0, 1) != 21) return 8;
    h.slot[1] = pr[0];
    if (h.slot[1][2][0][3] != 23) return 9;
    if (pick(h.slot, 1, 0) != 0) return 10;
    if (sizeof(h.slot) != sizeof(pr)) return 11;
    lp[0]++;
    if (lp[0] != pr[1] + 1) return 12;
    if (lp[0][-1][0][1] != 21) return 13;
    return 0;
}

int pick(int (**t[2])[4], int i, int j)
{
    return t[i][0][0][j];
}
