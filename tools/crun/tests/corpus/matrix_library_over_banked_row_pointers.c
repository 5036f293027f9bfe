/* a small matrix library: the matrices lie in a bank and go to the routines as banked pointers
   to their rows; multiply, transpose in place, a row scaled through a row pointer stepped over
   the rows, and a determinant by fraction-free elimination on a copy in common memory, checked
   against the identities det(AB) = det(A) det(B), det(A') = det(A) and trace(AB) = trace(BA). */
#define N 4

banked int ma[N][N], mb[N][N], mc[N][N], md[N][N];
long work[N][N];

void fill(banked int (*m)[N], int seed)
{
    int i, j;
    for (i = 0; i < N; i++)
        for (j = 0; j < N; j++) m[i][j] = (seed * (i + 1) + j * j + i * j) % 4 - 1;
}

void copy(banked int (*to)[N], banked int (*from)[N])
{
    banked int (*end)[N] = from + N;
    while (from < end) {
        int j;
        for (j = 0; j < N; j++) (*to)[j] = (*from)[j];
        to++;
        from++;
    }
}

void multiply(banked int (*r)[N], banked int (*a)[N], banked int (*b)[N])
{
    int i, j, k;
    for (i = 0; i < N; i++)
        for (j = 0; j < N; j++) {
            int s = 0;
            for (k = 0; k < N; k++) s += a[i][k] * b[k][j];
            r[i][j] = s;
        }
}

void transpose(banked int (*m)[N])
{
    int i, j, t;
    for (i = 0; i < N; i++)
        for (j = i + 1; j < N; j++) {
            t = m[i][j];
            m[i][j] = m[j][i];
            m[j][i] = t;
        }
}

int trace(banked int (*m)[N])
{
    int i, t = 0;
    for (i = 0; i < N; i++) t += m[i][i];
    return t;
}

void scale_row(banked int *row, int by)
{
    banked int *end = row + N;
    while (row < end) *row++ *= by;
}

long det(banked int (*m)[N])
{
    long (*w)[N] = work;
    long prev = 1, t;
    int i, j, k, sign = 1;
    for (i = 0; i < N; i++)
        for (j = 0; j < N; j++) w[i][j] = m[i][j];
    for (k = 0; k < N - 1; k++) {
        if (w[k][k] == 0) {
            for (i = k + 1; i < N && w[i][k] == 0; i++) {
            }
            if (i == N) return 0;
            for (j = 0; j < N; j++) {
                t = w[k][j];
                w[k][j] = w[i][j];
                w[i][j] = t;
            }
            sign = -sign;
        }
        for (i = k + 1; i < N; i++)
            for (j = k + 1; j < N; j++) w[i][j] = (w[i][j] * w[k][k] - w[i][k] * w[k][j]) / prev;
        prev = w[k][k];
    }
    return sign * w[N - 1][N - 1];
}

int main()
{
    long da, db, dc;
    banked int (*row)[N];
    int i;
    fill(ma, 3);
    fill(mb, 5);
    if (ma[0][0] != 2 || ma[1][2] != -1 || mb[3][3] != 1) return 1;
    da = det(ma);
    db = det(mb);
    if (da == 0 || db == 0) return 2;
    multiply(mc, ma, mb);
    dc = det(mc);
    if (dc != da * db) return 3;
    multiply(md, mb, ma);
    if (trace(mc) != trace(md)) return 4;
    copy(md, ma);
    transpose(md);
    if (md[1][3] != ma[3][1] || md[3][1] != ma[1][3] || det(md) != da) return 5;
    /* a row scaled by 3 through a banked int pointer triples the determinant */
    scale_row(md[2], 3);
    if (det(md) != 3 * da) return 6;
    /* rows walked by a pointer to them: the row sums */
    for (row = ma, i = 0; row < ma + N; row++, i++) {
        int s = (*row)[0] + (*row)[1] + (*row)[2] + (*row)[3];
        if (s != ma[i][0] + ma[i][1] + ma[i][2] + ma[i][3]) return 7;
    }
    if (row != &ma[N] || row - ma != N) return 8;
    /* the product's rows are those of A times B: row 2 again through row pointers */
    row = mc + 2;
    if ((*row)[1] != ma[2][0] * mb[0][1] + ma[2][1] * mb[1][1] + ma[2][2] * mb[2][1] + ma[2][3] * mb[3][1]) return 9;
    return 0;
}
