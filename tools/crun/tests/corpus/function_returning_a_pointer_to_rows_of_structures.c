/* A function that returns a pointer to arrays of structures ("struct cell (*row_of(int))[4]")
   gives a value shaped as such a pointer: indexed twice it reaches a structure whose member is
   read and stored, indirected it is a row, and sizeof of what it points to is a row of
   structures. A small spreadsheet hands out its rows. */
struct cell {
    int value;
    char kind;
};

struct cell sheet[3][4];

struct cell (*row_of(int r))[4];

struct cell (*row_of(int r))[4]
{
    return &sheet[r];
}

struct cell (*rows_after(struct cell (*base)[4], int n))[4]
{
    return base + n;
}

int row_total(int r)
{
    int k, s;
    s = 0;
    for (k = 0; k < 4; k++) s += row_of(r)[0][k].value;
    return s;
}

int main()
{
    int r, k;
    struct cell (*p)[4];
    for (r = 0; r < 3; r++)
        for (k = 0; k < 4; k++) {
            sheet[r][k].value = r * 10 + k;
            sheet[r][k].kind = 'n';
        }
    if (row_of(1)[0][2].value != 12) return 1;
    p = row_of(2);
    if ((*p)[3].value != 23) return 2;
    if ((*row_of(0))[1].value != 1) return 3;
    row_of(1)[0][3].kind = 'f';
    row_of(1)[0][3].value = -5;
    if (sheet[1][3].kind != 'f' || sheet[1][3].value != -5) return 4;
    if (row_total(0) != 6 || row_total(1) != 10 + 11 + 12 - 5) return 5;
    if (rows_after(sheet, 2)[0][0].value != 20) return 6;
    if (row_of(0)[2][1].value != 21) return 7;
    /* a row of four three-byte cells */
    if (sizeof(*row_of(0)) != 12) return 8;
    return 0;
}
