/* m[i][j] with constant and variable indexes, for int, char and long rows. */
int m[3][4];
char cm[2][3];
long lm[2][2];

int main()
{
    int i, j, sum;
    for (i = 0; i < 3; i++)
        for (j = 0; j < 4; j++)
            m[i][j] = i * 10 + j;
    if (m[1][2] != 12) return 1;
    if (m[2][3] != 23) return 2;
    i = 2;
    j = 1;
    if (m[i][j] != 21) return 3;
    sum = 0;
    for (i = 0; i < 3; i++) sum += m[i][i];
    if (sum != 33) return 4;
    cm[1][2] = 'z';
    if (cm[1][2] != 'z') return 5;
    lm[1][0] = 100000L;
    i = 1;
    if (lm[i][0] != 100000L) return 6;
    return 0;
}
