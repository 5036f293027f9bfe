/* A function whose result is a type name for a banked pointer to rows ("typedef banked unsigned
   char (*grid)[4];", "grid pick(grid g)") returns the pointer whole, bank byte and all, under
   every model: the value returned, the call indexed twice or indirected, stored in a pointer of
   the type, stepped and compared, and a plain pointer to rows returned beside it. A small tile
   map keeps its rows in a bank and hands them out through such functions. */
typedef banked unsigned char (*grid)[4];
typedef int (*rows4)[4];

banked unsigned char cells[3][4];
int plain[2][4];

grid pick(grid g);

grid step(grid g, int k) { return g + k; }

grid pick(grid g) { return g; }

rows4 second_row(void) { return plain + 1; }

int main()
{
    grid g = pick(cells);
    grid h;
    g[1][2] = 9;
    if (cells[1][2] != 9) return 1;
    pick(cells)[2][3] = 7;
    if (cells[2][3] != 7) return 2;
    if (pick(cells)[1][2] != 9) return 3;
    (*pick(cells + 1))[0] = 5;
    if (cells[1][0] != 5) return 4;
    if ((*step(cells, 2))[3] != 7) return 5;
    h = step(cells, 1);
    if (h[0][2] != 9) return 6;
    if (sizeof(*pick(cells)) != 4) return 7;
    if (step(g, 1) != cells + 1) return 8;
    second_row()[0][3] = 40;
    if (plain[1][3] != 40) return 9;
    return 0;
}
