/* The addresses of banked arrays kept in banked pointers to arrays and passed to them. */
banked char tab[6];
banked int grid[2][3];

int pick(banked char (*r)[6], int i) { return (*r)[i]; }

int main(void)
{
    banked char (*lr)[6];
    banked int (*gp)[2][3];
    int i, j;
    for (i = 0; i < 5; i++) tab[i] = (char)('g' + i);
    for (i = 0; i < 2; i++)
        for (j = 0; j < 3; j++) grid[i][j] = i * 3 + j + 1;
    lr = &tab;
    if ((*lr)[1] != 'h' || (*lr)[4] != 'k') return 1;
    if (pick(&tab, 2) != 'i') return 2;
    gp = &grid;
    if ((*gp)[1][1] != 5) return 3;
    (*lr)[0] = 'z';
    if (tab[0] != 'z') return 4;
    if ((banked char *)(lr + 1) - (banked char *)lr != 6) return 5;
    return 0;
}
