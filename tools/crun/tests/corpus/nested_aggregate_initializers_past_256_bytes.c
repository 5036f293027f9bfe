/* initialised nested aggregates larger than 256 bytes: structures holding arrays of
   structures, partly initialised rows, and tables of them */
struct cell { char kind; int value; long big; };
struct row { int id; struct cell cells[10]; char label[6]; };
struct sheet { char title[12]; struct row rows[5]; int nrows; long grand; };

/* Rows 0 to 3 follow one pattern: value is row * 100 + c, big is -1000 times value and kind is c %
   3. The fifth row has no initializer, so its id, cells and label must all be zero. */
struct sheet sh = { "budget", { {0, {{0, 0, 0L}, {1, 1, -1000L}, {2, 2, -2000L}, {0, 3, -3000L}, {1, 4, -4000L}, {2, 5, -5000L}, {0, 6, -6000L}, {1, 7, -7000L}, {2, 8, -8000L}, {0, 9, -9000L}}, "row0"}, {10, {{0, 100, -100000L}, {1, 101, -101000L}, {2, 102, -102000L}, {0, 103, -103000L}, {1, 104, -104000L}, {2, 105, -105000L}, {0, 106, -106000L}, {1, 107, -107000L}, {2, 108, -108000L}, {0, 109, -109000L}}, "row1"}, {20, {{0, 200, -200000L}, {1, 201, -201000L}, {2, 202, -202000L}, {0, 203, -203000L}, {1, 204, -204000L}, {2, 205, -205000L}, {0, 206, -206000L}, {1, 207, -207000L}, {2, 208, -208000L}, {0, 209, -209000L}}, "row2"}, {30, {{0, 300, -300000L}, {1, 301, -301000L}, {2, 302, -302000L}, {0, 303, -303000L}, {1, 304, -304000L}, {2, 305, -305000L}, {0, 306, -306000L}, {1, 307, -307000L}, {2, 308, -308000L}, {0, 309, -309000L}}, "row3"} }, 4, 123456789L };
/* Each row leaves members out at a different depth: the second gives just its id, and the third
   stops after two cells yet still sets label. */
struct row spare[3] = { { 1, { {1, 2, 3L} } }, { 2 }, { 3, { {0, 0, 0L}, {9, 99, 999L} }, "c" } };
int grid[12][25] = { { 1, 2, 3 }, { 4 }, { 0 }, { 5, 6 } };
long wide[70] = { 1L, -1L, 70000L };

int main()
{
    int r, c;
    long s;
    /* Holds only without padding: a cell is 1 + 2 + 4 = 7 bytes, a row 2 + 70 + 6 = 78, the sheet
       408. */
    if (sizeof(sh) != 12 + 5 * (2 + 70 + 6) + 2 + 4) return 1;
    s = 0;
    for (r = 0; r < 5; r++)
        for (c = 0; c < 10; c++)
            s += sh.rows[r].cells[c].value + sh.rows[r].cells[c].big + sh.rows[r].cells[c].kind;
    /* The values add up to 6180, the bigs to -6180000 and the kinds to 36; the zero fifth row adds
       nothing. */
    if (s != -6173784L) return 2;
    if (sh.rows[3].label[3] != '3' || sh.rows[4].label[0] != 0 || sh.rows[4].id != 0) return 3;
    if (sh.nrows != 4 || sh.grand != 123456789L || sh.title[5] != 't' || sh.title[6] != 0) return 4;
    if (spare[0].cells[0].big != 3L || spare[0].cells[1].value != 0 || spare[1].id != 2) return 5;
    if (spare[2].cells[1].big != 999L || spare[2].label[0] != 'c' || spare[2].label[1] != 0) return 6;
    s = 0;
    for (r = 0; r < 12; r++) for (c = 0; c < 25; c++) s += grid[r][c] * (r + 1);
    /* The weight r + 1 exposes an element stored in the wrong row: 5 and 6 in the fourth row count
       as 20 and 24. */
    if (s != 1 + 2 + 3 + 8 + 20 + 24) return 7;
    if (wide[2] != 70000L || wide[69] != 0 || wide[1] != -1L) return 8;
    return 0;
}
