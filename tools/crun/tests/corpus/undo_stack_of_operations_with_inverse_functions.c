/* a spreadsheet-like undo stack: each edit is kept as the operation that was done, the
   operation that undoes it, a banked pointer to the cell it changed and its operand; the
   cells lie in a bank and in a local sheet, undo and redo call through the kept pointers,
   and a table pairs each operation with its inverse. */
typedef void (*cell_op)(banked int *cell, int arg);

struct edit {
    cell_op apply;
    cell_op revert;
    banked int *cell;
    int arg;
};

struct history {
    struct edit done[8];
    int top;
    int redo_top;
};

banked int sheet[4][4];
struct history hist;

void add_to(banked int *cell, int arg) { *cell += arg; }
void sub_from(banked int *cell, int arg) { *cell -= arg; }
void times(banked int *cell, int arg) { *cell *= arg; }
void divide(banked int *cell, int arg) { *cell /= arg; }
void flip(banked int *cell, int arg) { *cell = -*cell; }

struct pair { cell_op op; cell_op inverse; };
const struct pair inverses[] = {
    { add_to, sub_from }, { sub_from, add_to }, { times, divide }, { flip, flip }
};

cell_op inverse_of(cell_op op)
{
    int i;
    for (i = 0; i < 4; i++)
        if (inverses[i].op == op) return inverses[i].inverse;
    return 0;
}

int edit(banked int *cell, cell_op op, int arg)
{
    struct edit *e;
    cell_op back = inverse_of(op);
    if (!back || hist.top == 8) return 0;
    e = &hist.done[hist.top++];
    e->apply = op;
    e->revert = back;
    e->cell = cell;
    e->arg = arg;
    hist.redo_top = hist.top;
    op(cell, arg);
    return 1;
}

int undo(void)
{
    struct edit *e;
    if (hist.top == 0) return 0;
    e = &hist.done[--hist.top];
    e->revert(e->cell, e->arg);
    return 1;
}

int redo(void)
{
    struct edit *e;
    if (hist.top == hist.redo_top) return 0;
    e = hist.done + hist.top++;
    (*e->apply)(e->cell, e->arg);
    return 1;
}

int sum(banked int *p, int n)
{
    int s = 0;
    while (n--) s += *p++;
    return s;
}

int main()
{
    int local[3];
    int i;

    local[0] = 7; local[1] = 8; local[2] = 9;
    sheet[1][2] = 10;
    if (!edit(&sheet[1][2], add_to, 5) || !edit(&sheet[1][2], times, 3)) return 1;
    if (!edit(sheet[3], sub_from, 4) || !edit(&local[1], flip, 0)) return 2;
    if (sheet[1][2] != 45 || sheet[3][0] != -4 || local[1] != -8) return 3;
    if (edit(&local[0], (cell_op)0, 1) || edit(&local[0], divide, 2)) return 4;
    if (hist.top != 4 || hist.done[2].revert != add_to) return 5;
    if (!undo() || local[1] != 8 || !undo() || sheet[3][0] != 0) return 6;
    if (!undo() || sheet[1][2] != 15) return 7;
    if (!redo() || sheet[1][2] != 45 || !redo() || sheet[3][0] != -4) return 8;
    if (!redo() || local[1] != -8 || redo()) return 9;
    for (i = 0; i < 4; i++) undo();
    if (undo() || sheet[1][2] != 10 || sheet[3][0] != 0 || local[1] != 8) return 10;
    if (sum(&sheet[1][0], 4) != 10 || sum(local, 3) != 24) return 11;
    if (!edit(local + 2, times, 2) || hist.redo_top != 1 || redo() || local[2] != 18) return 12;
    return 0;
}
