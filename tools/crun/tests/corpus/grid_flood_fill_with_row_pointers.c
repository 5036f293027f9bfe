/* a 2-D map reached through an array of row pointers and a pointer to rows: flood fill, path counting */
#define W 10
#define H 6

char cells[H][W + 1] = {
    "##########",
    "#..#.....#",
    "#..#.##..#",
    "#....#...#",
    "######..##",
    "#....#####"
};

char *row[H];
/* A cell can be stacked more than once, but each adjacent pair causes at most one push. The 10 by
   6 map has 104 such pairs, so with the starting cell at most 105 entries are used. */
int stack_x[128], stack_y[128];

int fill(char **g, int x, int y, char with)
{
    int sp = 0, n = 0;
    char old = g[y][x];

    /* Without this exit a filled cell would still equal old, and neighbours would be pushed back
       and forth without end. */
    if (old == with)
        return 0;
    stack_x[sp] = x;
    stack_y[sp++] = y;
    while (sp) {
        --sp;
        x = stack_x[sp];
        y = stack_y[sp];
        /* Cells are marked when popped, not when pushed, so a duplicate entry is dropped here and
           not counted twice. */
        if (g[y][x] != old)
            continue;
        g[y][x] = with;
        n++;
        if (x > 0 && g[y][x - 1] == old) stack_x[sp] = x - 1, stack_y[sp++] = y;
        if (x < W - 1 && g[y][x + 1] == old) stack_x[sp] = x + 1, stack_y[sp++] = y;
        if (y > 0 && g[y - 1][x] == old) stack_x[sp] = x, stack_y[sp++] = y - 1;
        if (y < H - 1 && g[y + 1][x] == old) stack_x[sp] = x, stack_y[sp++] = y + 1;
    }
    return n;
}

int count(char **g, char what)
{
    int n = 0;
    char **r, *p;
    for (r = g; r < g + H; r++)
        for (p = *r; *p; p++)
            n += *p == what;
    return n;
}

/* number of monotone paths right/down through open cells */
unsigned paths(char (*g)[W + 1], int x1, int y1)
{
    unsigned ways[W];
    int x, y;

    for (x = 0; x < W; x++)
        ways[x] = 0;
    /* Seeds the start at (1, 1). Before the addition ways[x] holds the count from the row above,
       and ways[x - 1] is already this row's; column 2 therefore goes 1, 2, 3 over rows 1 to 3. */
    ways[1] = 1;
    for (y = 1; y <= y1; y++)
        for (x = 1; x <= x1; x++)
            if (g[y][x] == '#')
                ways[x] = 0;
            else
                ways[x] += ways[x - 1];
    return ways[x1];
}

int main()
{
    int i, n;

    for (i = 0; i < H; i++)
        row[i] = cells[i];
    if (count(row, '.') != 25) return 1;
    if (paths(cells, 2, 3) != 3) return 2;
    if (paths(cells, 4, 3) != 3) return 3;
    n = fill(row, 1, 1, 'o');
    if (n != 21) return 4;
    if (row[4][6] != 'o' || cells[5][1] != '.') return 5;
    if (count(row, '.') != 4 || count(row, 'o') != 21) return 6;
    if (fill(row, 2, 2, 'o') != 0) return 7;
    if (fill(row, 1, 5, 126) != 4 || *(*(row + 5) + 4) != 126) return 8;
    return 0;
}
