/* An array of arrays in pointer arithmetic: m + 1 steps one row, *(m + 1) is that row (its
   address), and it then steps by elements. */
int m[3][4];
int *ip;

int main()
{
    int i, j, k;
    for (i = 0; i < 3; i++)
        for (j = 0; j < 4; j++)
            m[i][j] = i * 10 + j;
    if (*(*(m + 1) + 2) != 12) return 1;
    ip = *(m + 2);
    if (*ip != 20) return 2;
    if (ip[3] != 23) return 3;
    ip = *m;
    if (ip != &m[0][0]) return 4;
    k = 2;
    if (*(*(m + k) + 1) != 21) return 5;
    if (*(m[1] + 3) != 13) return 6;
    k = (m + 2) - m;
    if (k != 2) return 7;
    return 0;
}
