/* Pointers to arrays, plain and banked: stepped by a whole row, indexed, sizeof. */
int grid[3][4];
banked int btab[3][4];

int main()
{
  int (*pa)[4];
  banked int (*bpa)[4];
  int i, j;
  for (i = 0; i < 3; i++)
    for (j = 0; j < 4; j++) { grid[i][j] = i * 10 + j; btab[i][j] = i * 100 + j; }
  pa = grid;
  if (pa[1][2] != 12) return 1;
  pa++;
  if ((*pa)[3] != 13) return 2;
  if (sizeof(*pa) != 4 * sizeof(int)) return 3;
  bpa = btab;
  if (bpa[2][1] != 201) return 4;
  bpa++;
  if ((*bpa)[3] != 103) return 5;
  if (sizeof(*bpa) != 4 * sizeof(int)) return 6;
  bpa[1][0] = 77;
  if (btab[2][0] != 77) return 7;
  return 0;
}
