/* Pointers to arrays, plain and banked, as objects, members and parameters: stepped, indexed, compared, sizeof. */
int grid[3][4];
banked int btab[3][4];
int rows3[4][3];

/* The members on either side of the two row pointers are guards: main sets them first and checks
   them after stepping the pointers, so a step that wrote too wide would show. */
struct walker {
  char tag;
  int (*row)[4];
  banked int (*brow)[4];
  int k;
};


int sum_row(int (*r)[4], int n)
{
  int s = 0, i;
  for (i = 0; i < 4; i++) s += r[n][i];
  return s;
}

/* Steps the parameter itself to row n and reads through the star, where the plain version indexes;
   the caller's pointer is not moved. */
int bsum_row(banked int (*r)[4], int n)
{
  int s = 0, i;
  r += n;
  for (i = 0; i < 4; i++) s += (*r)[i];
  return s;
}

int main()
{
  int (*pa)[4];
  int (*q)[4];
  banked int (*bpa)[4];
  int (*r3)[3];
  struct walker w;
  int i, j;
  /* Each value spells its row and column, so a wrong step shows in the number: 21 is grid[2][1],
     102 is btab[1][2]. */
  for (i = 0; i < 3; i++)
    for (j = 0; j < 4; j++) { grid[i][j] = i * 10 + j; btab[i][j] = i * 100 + j; }
  for (i = 0; i < 4; i++)
    for (j = 0; j < 3; j++) rows3[i][j] = i * 3 + j;
  pa = grid;
  q = &grid[2];
  if (q - pa != 2) return 1;
  if (!(q > pa)) return 2;
  pa += 2;
  if (pa != q) return 3;
  if (pa[0][1] != 21) return 4;
  if (sizeof(pa) != sizeof(int *)) return 5;
  if (sizeof(bpa) != sizeof(banked int *)) return 6;
  if (sizeof(pa[1]) != 4 * sizeof(int)) return 7;
  bpa = btab;
  bpa = bpa + 1;
  if ((*bpa)[2] != 102) return 8;
  /* bpa already stands on row 1, so index 1 reaches row 2. */
  if (bpa[1][3] != 203) return 9;
  if (bpa == btab) return 10;
  if (bpa != &btab[1]) return 11;
  r3 = rows3;
  /* Rows of three here: row 3, column 2 holds 3 * 3 + 2 = 11. */
  r3 += 3;
  if ((*r3)[2] != 11) return 12;
  --r3;
  if (r3[0][0] != 6) return 13;
  w.tag = 'w';
  w.k = 5;
  w.row = grid;
  w.brow = btab;
  w.row++;
  w.brow += 2;
  if (w.tag != 'w' || w.k != 5) return 14;
  if (w.row[1][0] != 20) return 15;
  if ((*w.brow)[1] != 201) return 16;
  w.brow[0][1] = 55;
  if (btab[2][1] != 55) return 17;
  if (sizeof(w.brow) != sizeof(banked int *)) return 18;
  if (sum_row(grid, 1) != 10 + 11 + 12 + 13) return 22;
  if (bsum_row(btab, 1) != 100 + 101 + 102 + 103) return 23;
  return 0;
}
