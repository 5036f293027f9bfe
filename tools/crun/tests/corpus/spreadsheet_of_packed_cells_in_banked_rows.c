/* a small spreadsheet: a banked 2-D table of cells, each a packed record (bit fields for its
   kind and the range a formula covers) and a value. Rows are handed around as banked pointers
   to rows; formulas sum or take the largest of a range of another row, and the sheet is
   recalculated until nothing changes. */
#define ROWS 5
#define COLS 4

enum { EMPTY, NUMBER, SUM, MAX };

struct cell {
    unsigned kind : 2;
    unsigned from : 2;
    unsigned to : 2;
    unsigned src : 3;
    int value;
};

banked struct cell sheet[ROWS][COLS];

typedef banked struct cell (*rowp)[COLS];
typedef banked struct cell *cellp;

rowp row_at(int r)
{
    return sheet + r;
}

void put_number(rowp r, int c, int v)
{
    (*r)[c].kind = NUMBER;
    (*r)[c].value = v;
}

void put_formula(rowp r, int c, int kind, int src, int from, int to)
{
    cellp p = &(*r)[c];
    p->kind = kind;
    p->src = src;
    p->from = from;
    p->to = to;
    p->value = 0;
}

int evaluate(cellp p)
{
    rowp src;
    int c, v;
    if (p->kind == NUMBER || p->kind == EMPTY) return p->value;
    src = row_at(p->src);
    v = p->kind == SUM ? 0 : src[0][p->from].value;
    for (c = p->from; c <= p->to; c++) {
        if (p->kind == SUM) v += src[0][c].value;
        else if (src[0][c].value > v) v = src[0][c].value;
    }
    return v;
}

/* one pass over the sheet; the number of cells whose value changed */
int recalculate(void)
{
    rowp r;
    cellp p;
    int changed = 0, v;
    for (r = sheet; r < sheet + ROWS; r++)
        for (p = *r; p < *r + COLS; p++) {
            v = evaluate(p);
            if (v != p->value) {
                p->value = v;
                changed++;
            }
        }
    return changed;
}

int settle(void)
{
    int passes = 0;
    while (recalculate()) passes++;
    return passes;
}

int row_total(rowp r)
{
    int c, t = 0;
    for (c = 0; c < COLS; c++) t += r[0][c].value;
    return t;
}

int main()
{
    struct cell saved;
    rowp r0 = row_at(0), r4 = row_at(4);
    int passes;

    put_number(r0, 0, 5);
    put_number(r0, 1, -3);
    put_number(r0, 2, 12);
    put_number(r0, 3, 7);
    put_formula(row_at(1), 0, SUM, 0, 0, 3);
    put_formula(row_at(1), 1, MAX, 0, 0, 3);
    put_formula(row_at(1), 2, SUM, 0, 1, 2);
    put_formula(row_at(2), 0, SUM, 1, 0, 2);
    put_formula(row_at(3), 3, MAX, 2, 0, 0);
    put_formula(r4, 0, SUM, 3, 0, 3);
    passes = settle();
    if (passes < 1 || passes > 5) return 1;
    if (sheet[1][0].value != 21 || sheet[1][1].value != 12 || sheet[1][2].value != 9) return 2;
    if (sheet[2][0].value != 42 || sheet[3][3].value != 42 || r4[0][0].value != 42) return 3;
    if (sheet[1][1].kind != MAX || sheet[1][2].from != 1 || sheet[1][2].to != 2) return 4;
    if (sheet[3][3].src != 2 || row_total(row_at(1)) != 42) return 5;
    put_number(r0, 2, -20);
    settle();
    if (sheet[1][0].value != -11 || sheet[1][1].value != 7 || sheet[1][2].value != -23) return 6;
    if (sheet[2][0].value != -27 || r4[0][0].value != -27) return 7;
    saved = sheet[1][1];
    sheet[1][1] = sheet[1][0];
    if (sheet[1][1].kind != SUM || sheet[1][1].to != 3 || sheet[1][1].value != -11) return 8;
    settle();
    if (sheet[2][0].value != -45 || row_at(3)[0][3].value != -45) return 9;
    sheet[1][1] = saved;
    sheet[1][1].from = 3;
    if (saved.from != 0 || sheet[1][1].kind != MAX || sheet[1][1].to != 3) return 10;
    settle();
    if (sheet[1][1].value != 7 || r4[0][0].value != -27) return 11;
    if (row_total(r0) + row_total(row_at(1)) != -11 - 27) return 12;
    return 0;
}
