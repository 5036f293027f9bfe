/* A small spreadsheet keeps its cells, their totals and their handlers in tables of rows, and
   reaches a row through its address ("&sheet[1]"): indexed again, stepped, compared, passed
   to a function taking a pointer to rows, kept in plain and banked row pointers. */
struct cell { char kind; short value; };

int totals[3][2] = {{1, 2}, {3, 4}, {5, 6}};
banked int archive[3][2];
char labels[2][3][4];
struct cell sheet[2][3];
int (*handlers[2][2])(int);

static int twice(int v) { return v * 2; }
static int second_of(int (*row)[2]) { return row[0][1]; }
static int archived_second(int (* banked row)[2]) { return row[0][1]; }

int main() {
    int (*row)[2];
    int (* banked saved)[2];
    char (*label)[4];
    int pick = 1;
    int i, j;
    for (i = 0; i < 3; i++)
        for (j = 0; j < 2; j++) archive[i][j] = totals[i][j];
    if (sizeof(&totals[2]) != sizeof(row)) return 1;
    if ((&totals[2])[0][1] != 6) return 2;
    if ((*(&totals[1]))[1] != 4) return 3;
    if ((&totals[1] + 1)[0][0] != 5) return 4;
    if (second_of(&totals[1]) != 4) return 5;
    row = &totals[2];
    if (row != &totals[2] || row[0][0] != 5) return 6;
    row = pick ? &totals[1] : &totals[2];
    if (row[0][1] != 4) return 7;
    labels[1][2][3] = 'z';
    label = &labels[1][2];
    if (label[0][3] != 'z' || (&labels[1][1])[1][3] != 'z') return 8;
    sheet[1][2].value = 300;
    if ((&sheet[1])[0][2].value != 300) return 9;
    if ((&archive[2])[0][1] != 6) return 10;
    saved = &archive[1];
    if (saved[1][0] != 5 || archived_second(&archive[0]) != 2) return 11;
    saved = &totals[1];
    if (saved[0][1] != 4 || archived_second(&totals[2]) != 6) return 12;
    handlers[1][1] = twice;
    if ((&handlers[1])[0][1](4) != 8) return 13;
    if (&totals[2] - &totals[0] != 2) return 14;
    return 0;
}
