/* the game of life on two grids that lie in a bank, reached through pointers to their rows
   (pointers to arrays, kept in a typedef'd banked type); each generation is computed from one
   grid into the other and the two pointers are swapped; a glider and a blinker are checked
   against where they must be, and a region is copied out to near scratch rows through a
   pointer to them. */
#define W 8
#define H 6

typedef banked unsigned char (*grid)[W];

banked unsigned char cells_a[H][W];
banked unsigned char cells_b[H][W];
near unsigned char scratch[3][4];
grid now, next;
int generations;

void clear(grid g)
{
    int y, x;
    for (y = 0; y < H; y++)
        for (x = 0; x < W; x++) g[y][x] = 0;
}

/* the neighbours of a cell, the grid wrapping at its edges */
int neighbours(grid g, int y, int x)
{
    banked unsigned char *up = g[y == 0 ? H - 1 : y - 1];
    banked unsigned char *row = g[y];
    banked unsigned char *down = *(g + (y == H - 1 ? 0 : y + 1));
    int left = x == 0 ? W - 1 : x - 1, right = x == W - 1 ? 0 : x + 1;
    return up[left] + up[x] + up[right] + row[left] + row[right] + down[left] + down[x] + down[right];
}

void step(grid from, grid to)
{
    int y, x, n;
    for (y = 0; y < H; y++)
        for (x = 0; x < W; x++) {
            n = neighbours(from, y, x);
            to[y][x] = n == 3 || (n == 2 && from[y][x]);
        }
    generations++;
}

void run(int count)
{
    grid t;
    while (count-- > 0) {
        step(now, next);
        t = next;
        next = now;
        now = t;
    }
}

int population(grid g)
{
    int y, n = 0;
    banked unsigned char *p;
    for (y = 0; y < H; y++)
        for (p = *(g + y); p < g[y] + W; p++) n += *p;
    return n;
}

void place(grid g, int y, int x, char *rows)
{
    int r = 0, c = 0;
    for (; *rows; rows++) {
        if (*rows == '/') {
            r++;
            c = 0;
            continue;
        }
        g[y + r][x + c++] = *rows == '#';
    }
}

/* the 3 by 4 region at (y, x) into the scratch rows */
void copy_out(grid g, int y, int x)
{
    near unsigned char (*s)[4] = scratch;
    int r, c;
    for (r = 0; r < 3; r++, s++)
        for (c = 0; c < 4; c++) (*s)[c] = g[y + r][x + c];
}

int main()
{
    int r;
    now = cells_a;
    next = &cells_b[0];
    clear(now);
    clear(next);
    place(now, 2, 4, ".#./..#/###");
    if (population(now) != 5 || now[4][6] != 1 || cells_a[2][5] != 1) return 1;
    run(1);
    if (now != cells_b || next != cells_a) return 2;
    if (cells_b[3][4] != 1 || cells_b[3][6] != 1 || cells_b[2][5] != 0 || population(now) != 5) return 3;
    run(3);
    if (now != (grid)cells_a || generations != 4) return 4;
    copy_out(now, 3, 4);
    if (scratch[0][2] != 1 || scratch[1][3] != 1 || scratch[2][1] != 1 || scratch[2][3] != 1) return 5;
    for (r = 0; r < 4; r++)
        if (scratch[0][r] + scratch[1][r] + scratch[2][r] != (r == 0 ? 0 : r == 1 ? 1 : 2)) return 6;
    run(4);
    if (population(now) != 5 || now[4][7] != 1 || now[5][0] != 1 || now[0][6] != 1 || now[0][0] != 1) return 7;
    if (now[0][7] != 1 || now[5][7] != 0 || now[4][0] != 0) return 8;
    clear(now);
    place(now, 2, 5, "###");
    if (neighbours(now, 1, 6) != 3 || neighbours(now, 2, 0) != 1) return 9;
    run(1);
    if (now[1][6] != 1 || now[3][6] != 1 || now[2][5] != 0 || now[2][7] != 0 || population(next) != 3) return 10;
    return 0;
}
