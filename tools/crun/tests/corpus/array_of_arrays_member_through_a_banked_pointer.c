/* parser options: -b */
/* a two-dimensional array member reached through a structure pointer parameter with data
   banked by default: a row's far address is held in a temporary, then indexed again. */
struct maze { unsigned char grid[4][5]; int n; };
struct maze mz;

int one(struct maze *m) { return m->grid[1][2] * 10 + m->grid[3][4]; }

int open_cells(struct maze *m)
{
    int r, c, n;
    n = 0;
    for (r = 0; r < 4; r++)
        for (c = 0; c < 5; c++)
            if (m->grid[r][c] == 0) n++;
    return n;
}

int flat_cells(struct maze *m)
{
    int r, n;
    unsigned char *p;
    n = 0;
    p = &m->grid[0][0];
    for (r = 0; r < 20; r++) if (p[r] == 0) n++;
    return n;
}

int main()
{
    mz.grid[1][2] = 1;
    mz.grid[3][4] = 2;
    mz.n = 7;
    if (one(&mz) != 12) return 1;
    if (open_cells(&mz) != 18) return 2;
    if (flat_cells(&mz) != 18) return 3;
    return 0;
}
