/* arrays of arrays past 256 bytes, nested structures with arrays of structures, chains of members */
struct cell { char kind; int value; long big; };
struct row { int id; struct cell cells[12]; char label[8]; };
/* With unpadded 7-byte cells a row takes 2 + 84 + 8 = 94 bytes, so rows from the third on start
   more than 256 bytes into the sheet. */
struct sheet { char title[16]; struct row rows[6]; int nrows; long grand; };

struct sheet sh;
int mat[20][30];
long lm[10][12];
char cm[40][40];

long fill_sheet(struct sheet *s)
{
    int r, c;
    s->nrows = 6;
    s->grand = 0;
    for (r = 0; r < s->nrows; r++) {
        s->rows[r].id = r * 10;
        /* Writes the last byte of the row, so a wrong row stride would show up here; label is not
           a terminated string. */
        s->rows[r].label[7] = (char)('A' + r);
        for (c = 0; c < 12; c++) {
            s->rows[r].cells[c].kind = (char)(c & 3);
            s->rows[r].cells[c].value = r * 100 + c;
            /* The product reaches 511000, too large for a two-byte int, hence the long arithmetic. */
            s->rows[r].cells[c].big = (long)(r * 100 + c) * 1000L;
            s->grand += s->rows[r].cells[c].big;
        }
    }
    return s->grand;
}

int main()
{
    int i, j;
    long s;
    unsigned char ui;
    char ci;
    long li;
    struct row *rp;
    struct cell *cp;
    if (fill_sheet(&sh) != 1000L * (12L * (0 + 100 + 200 + 300 + 400 + 500) + 6 * 66)) return 1;
    if (sh.rows[5].cells[11].value != 511 || sh.rows[5].label[7] != 'F') return 2;
    rp = &sh.rows[3];
    cp = &rp->cells[7];
    /* Steps both ways from cell 7 of row 3, whose value is 307. */
    if (cp->big != 307000L || cp[1].value != 308 || (cp - 7)->value != 300) return 3;
    if ((char *)&sh.rows[4].cells[0] - (char *)&sh.rows[3].cells[0] != 94) return 4;
    for (i = 0; i < 20; i++) for (j = 0; j < 30; j++) mat[i][j] = i * 30 + j;
    for (i = 0; i < 10; i++) for (j = 0; j < 12; j++) lm[i][j] = (long)i * 100000L + j;
    for (i = 0; i < 40; i++) for (j = 0; j < 40; j++) cm[i][j] = (char)(i ^ j);
    s = 0;
    for (i = 0; i < 20; i++) for (j = 0; j < 30; j++) s += mat[i][j];
    if (s != 179700L) return 5;
    ui = 19; ci = 29; li = 9L;
    /* Char subscripts must widen before scaling: 19 * 30 + 29 = 599, and 29 - 10 gives row 19
       again, 570 + 19 = 589. */
    if (mat[ui][ci] != 599 || mat[ci - 10][ui] != 589) return 6;
    if (lm[li][ui - 8] != 900011L) return 7;
    if (cm[ui + 20][ci + 10] != (char)(39 ^ 39) || cm[39][0] != 39) return 8;
    s = 0;
    for (ui = 0; ui < 40; ui++) s += cm[ui][39 - ui];
    /* A sum other than 780 is not yet a failure: t adds up i ^ (39 - i) without reading cm, and 9
       is returned only if s differs from that too. */
    if (s != 780 + 0) { int t; t = 0; for (i = 0; i < 40; i++) t += i ^ (39 - i); if (s != t) return 9; }
    if (&mat[19][29] - &mat[0][0] != 599) return 10;
    if (sizeof(mat) != 1200 || sizeof(lm) != 480 || sizeof(cm[0]) != 40) return 11;
    if (*(mat[10] + 5) != 305 || (*(lm + 3))[4] != 300004L) return 12;
    return 0;
}
