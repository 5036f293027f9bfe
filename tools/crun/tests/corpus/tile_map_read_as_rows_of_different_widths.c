/* A tile map kept as one flat run of bytes, read as rows of different widths through casts to
   pointers to rows (written out, through a type name of a row or of a pointer to rows, with a
   kind word at the pointer's level), a copy of it in a bank too; sizeof of each cast is the
   size of the pointer its type names, in an expression, an array's size, a case label and a
   static object's value. */
typedef unsigned char row4[4];
typedef unsigned char (*rows8)[8];

unsigned char tiles[24];
banked unsigned char far_tiles[24];
unsigned char widths[sizeof((row4 *)tiles)];
unsigned pointer_bytes = sizeof((unsigned char (*)[6])tiles);

int row_sum(unsigned char (*r)[6], int y)
{
    int s = 0, x;
    for (x = 0; x < 6; ++x) s += r[y][x];
    return s;
}

int far_row_sum(unsigned char (* banked r)[4], int y)
{
    int s = 0, x;
    for (x = 0; x < 4; ++x) s += r[y][x];
    return s;
}

int measured(unsigned n)
{
    switch (n) {
    case sizeof((row4 *)tiles): return 1;
    default: return 0;
    }
}

int main(void)
{
    unsigned char (*by6)[6];
    int i;
    for (i = 0; i < 24; ++i) {
        tiles[i] = (unsigned char)i;
        far_tiles[i] = (unsigned char)(100 + i);
    }
    if (sizeof((row4 *)tiles) != sizeof(unsigned char *) || sizeof((rows8)tiles) != sizeof(rows8))
        return 1;
    if (sizeof((unsigned char (*)[6])tiles) != sizeof(by6) || sizeof(widths) != sizeof(row4 *) ||
        pointer_bytes != sizeof(by6) || !measured(sizeof(row4 *)))
        return 2;
    if (sizeof((unsigned char (* banked)[4])far_tiles) != sizeof(unsigned char (* banked)[4]) ||
        sizeof((row4 * banked)tiles) != sizeof(row4 * banked))
        return 3;
    if (sizeof(*(row4 *)tiles) != 4 || sizeof(((rows8)tiles)[1]) != 8)
        return 4;
    ((row4 *)tiles)[1][2] = 60;
    if (tiles[6] != 60 || ((rows8)tiles)[0][6] != 60 || ((rows8)tiles)[2][1] != 17)
        return 5;
    by6 = (unsigned char (*)[6])tiles;
    if (by6[1][0] != 60 || by6[3][5] != 23 || row_sum((unsigned char (*)[6])tiles, 2) != 12 + 13 + 14 + 15 + 16 + 17)
        return 6;
    if (((unsigned char (* banked)[4])far_tiles)[5][3] != 123 ||
        far_row_sum((unsigned char (* banked)[4])far_tiles, 1) != 104 + 105 + 106 + 107)
        return 7;
    if (far_row_sum((row4 * banked)tiles, 0) != 0 + 1 + 2 + 3 || ((row4 * banked)far_tiles)[2][0] != 108)
        return 8;
    return 0;
}
