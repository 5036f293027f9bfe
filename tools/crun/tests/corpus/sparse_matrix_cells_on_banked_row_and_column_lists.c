/* a sparse matrix whose nonzero cells lie in a bank, each on two lists: its row's, in column
   order, and its column's, in row order. The row and column heads are tables of banked
   pointers; cells are set, changed and dropped through banked pointers to the links that
   hold them, and the matrix is multiplied by a vector and read back by columns. */
#define N 6

struct cell {
    unsigned char row, col;
    int value;
    banked struct cell *right;
    banked struct cell *down;
};

typedef banked struct cell *cref;
typedef banked cref *clink;

banked struct cell cells[20];
cref rows[N];
cref cols[N];
cref unused;

void clear(void)
{
    int i;
    for (i = 0; i < N; i++) rows[i] = cols[i] = 0;
    unused = 0;
    for (i = 19; i >= 0; i--) {
        cells[i].right = unused;
        unused = &cells[i];
    }
}

clink row_link(int r, int c)
{
    clink l = &rows[r];
    while (*l && (*l)->col < c) l = &(*l)->right;
    return l;
}

clink col_link(int r, int c)
{
    clink l = &cols[c];
    while (*l && (*l)->row < r) l = &(*l)->down;
    return l;
}

int get(int r, int c)
{
    cref p = *row_link(r, c);
    return p && p->col == c ? p->value : 0;
}

void set(int r, int c, int v)
{
    banked cref *rl = row_link(r, c);
    clink cl;
    cref p = *rl;
    if (p && p->col == c) {
        if (v) { p->value = v; return; }
        *rl = p->right;
        cl = col_link(r, c);
        *cl = p->down;
        p->right = unused;
        unused = p;
        return;
    }
    if (!v) return;
    cl = col_link(r, c);
    p = unused;
    unused = p->right;
    p->row = r;
    p->col = c;
    p->value = v;
    p->right = *rl;
    *rl = p;
    p->down = *cl;
    *cl = p;
}

void multiply(int *x, int *y)
{
    int r;
    cref p;
    for (r = 0; r < N; r++) {
        y[r] = 0;
        for (p = rows[r]; p; p = p->right) y[r] += p->value * x[p->col];
    }
}

int count(void)
{
    int c, n = 0;
    cref p;
    for (c = 0; c < N; c++)
        for (p = cols[c]; p; p = p->down) n++;
    return n;
}

/* the cells of column c, in row order, as row * 100 + value */
int column_sum(int c)
{
    int s = 0;
    cref p;
    for (p = cols[c]; p; p = p->down) s += p->row * 100 + p->value;
    return s;
}

int main()
{
    int x[N], y[N];
    int i, r, c;

    clear();
    set(0, 0, 4);
    set(2, 3, -2);
    set(5, 5, 7);
    set(2, 0, 3);
    set(0, 3, 1);
    set(4, 1, 9);
    set(2, 1, 5);
    set(1, 4, 6);
    if (count() != 8 || get(2, 3) != -2 || get(3, 2) != 0) return 1;
    for (i = 0; i < N; i++) x[i] = i + 1;
    multiply(x, y);
    if (y[0] != 8 || y[1] != 30 || y[2] != 5 || y[3] != 0 || y[4] != 18 || y[5] != 42)
        return 2;
    if (column_sum(0) != 4 + 203 || column_sum(3) != 1 + 198 || column_sum(2) != 0) return 3;
    set(2, 3, 10);
    set(0, 0, 0);
    set(3, 3, 0);
    if (count() != 7 || get(0, 0) != 0 || get(2, 3) != 10) return 4;
    if (rows[0] != &cells[4] || cols[0]->row != 2) return 5;
    set(3, 3, 8);
    if (rows[3]->value != 8 || cols[3]->down->down->row != 3) return 6;
    for (r = 0; r < N; r++)
        for (c = 0; c < N; c++)
            if (get(r, c) != 0) set(r, c, 0);
    if (count() != 0 || unused == 0) return 7;
    for (i = 0; i < 20; i++) set(i % N, (i / N + i) % N, i + 1);
    if (count() != 20 || unused != 0) return 8;
    multiply(x, y);
    for (i = 0, c = 0; i < N; i++) c += y[i];
    if (c != 788) return 9;
    return 0;
}
