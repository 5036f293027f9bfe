/* Pointers to rows of four whose kind word stands behind the star ("(* banked row)[4]",
   "far", "near"): at file level, as locals, members and parameters, named or not in a
   prototype; assigned a table and a plain pointer to rows, stepped, indexed twice and
   subtracted in rows. (sizeof of a banked one is 3 bytes and of a near one 2 where ints have 2.) */
unsigned char grid[3][4] = {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}};
unsigned char (* banked row)[4];
unsigned char (* far frow)[4];
unsigned char (* near nrow)[4];

struct view {
    int first;
    unsigned char (* banked at)[4];
    unsigned char (* near quick)[4];
};

static int corner(unsigned char (* banked r)[4], int i);
static int first_of(unsigned char (* near)[4]);

int main(void)
{
    unsigned char (* banked r2)[4];
    unsigned char (* far r3)[4];
    unsigned char (* near r4)[4];
    unsigned char (*plain)[4];
    struct view v;
    unsigned char work[3][4];
    int i, j;

    for (i = 0; i < 3; i++)
        for (j = 0; j < 4; j++)
            work[i][j] = grid[i][j] + 20;

    row = grid;
    r2 = row + 1;
    if (row[1][2] != 7 || r2[0][3] != 8 || r2[1][0] != 9)
        return 1;
    if (sizeof(*row) != 4 || sizeof(*nrow) != 4 || sizeof(r2[1]) != 4 || sizeof(row) != sizeof(frow))
        return 2;
    if (sizeof(int) == 2 && (sizeof(row) != 3 || sizeof(r3) != 3 || sizeof(nrow) != 2 || sizeof(r4) != 2))
        return 3;
    plain = grid + 2;
    r3 = plain;
    if (r3[0][1] != 10)
        return 4;
    nrow = work;
    r4 = nrow + 2;
    if (nrow[2][2] != 31 || r4[-1][1] != 26)
        return 5;
    frow = nrow;
    if (frow[1][1] != 26)
        return 6;
    v.first = 1;
    v.at = grid;
    v.quick = work + 1;
    if (v.at[2][0] != 9 || v.quick[0][2] != 27 || sizeof(v.at) != sizeof(row))
        return 7;
    if (corner(grid, 2) != 12 || corner(row + 1, 0) != 8 || corner(v.at, 1) != 8)
        return 8;
    if (first_of(work) != 25 || first_of(v.quick) != 29)
        return 9;
    r2 = row;
    r2++;
    ++r2;
    if (**r2 != 9 || r2 - row != 2)
        return 10;
    return 0;
}

static int corner(unsigned char (* banked r)[4], int i)
{
    return r[i][3];
}

static int first_of(unsigned char (* near r)[4])
{
    return r[1][0];
}
