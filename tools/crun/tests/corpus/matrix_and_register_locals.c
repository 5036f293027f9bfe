/* integer matrix routines over arrays of arrays passed as parameters, with register locals,
   local initializers that use the parameters, and a determinant by cofactors */
#define N 3

void mat_mul(int a[][N], int b[][N], long r[][N])
{
    register int i, j;
    int k;
    for (i = 0; i < N; i++)
        for (j = 0; j < N; j++) {
            /* The sum and products are long because 1000 * 1000 overflows a 16-bit int. */
            long s = 0;
            for (k = 0; k < N; k++)
                s += (long)a[i][k] * b[k][j];
            r[i][j] = s;
        }
}

void transpose(int m[][N])
{
    int i, j, t;
    for (i = 0; i < N; i++)
        for (j = i + 1; j < N; j++) {
            t = m[i][j];
            m[i][j] = m[j][i];
            m[j][i] = t;
        }
}

long det3(int m[][N])
{
    long d = 0;
    int c;
    for (c = 0; c < N; c++) {
        /* Taking the next two columns cyclically builds the cofactor sign into the minor, so no
           alternating sign is needed. Column 1, for example, uses columns 2 and 0. */
        int c1 = (c + 1) % N, c2 = (c + 2) % N;
        long minor = (long)m[1][c1] * m[2][c2] - (long)m[1][c2] * m[2][c1];
        d += m[0][c] * minor;
    }
    return d;
}

int trace(int (*m)[N])
{
    int t = 0, *p = &m[0][0], i;
    /* A step of N + 1 ints goes one row down and one column right, along the diagonal. */
    for (i = 0; i < N; i++, p += N + 1)
        t += *p;
    return t;
}

int a[N][N] = { { 2, -1, 0 }, { 300, 4, 5 }, { -7, 8, 1000 } };
int b[N][N] = { { 1, 0, 0 }, { 0, 1, 0 }, { 0, 0, 1 } };
long r[N][N];

int main()
{
    int i, j;

    mat_mul(a, b, r);
    for (i = 0; i < N; i++)
        for (j = 0; j < N; j++)
            if (r[i][j] != a[i][j]) return 1;
    mat_mul(a, a, r);
    if (r[2][2] != -7L * 0 + 8L * 5 + 1000L * 1000) return 2;
    if (r[1][0] != 300L * 2 + 4L * 300 + 5L * -7) return 3;
    if (det3(a) != 2L * (4L * 1000 - 5 * 8) + 1L * (300L * 1000 + 35)) return 4;
    if (trace(a) != 1006) return 5;
    transpose(a);
    if (a[0][1] != 300 || a[1][0] != -1 || a[2][0] != 0 || trace(a) != 1006) return 6;
    /* Transposing keeps the determinant: 7920 + 300035 = 307955, as before. */
    if (det3(a) != 307955L) return 7;
    return 0;
}
