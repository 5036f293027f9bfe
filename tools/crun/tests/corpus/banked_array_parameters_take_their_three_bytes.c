/* An array parameter declared banked ("banked int r[][4]", "banked int v[]") is a banked
   pointer wherever the model's pointers have two bytes: it takes a banked table or a plain
   one, its prototype agrees with its definition, and the parameter after it is read where
   the caller put it. */
int tab[3][4];
banked int btab[3][4];
banked int bvec[4];
int vec[4];

int sum_rows(int r[][4], int n);
int bsum_rows(banked int r[][4], int n);
int bget(banked int v[], int i);

int sum_rows(int r[][4], int n)
{
  int i, j, s;
  s = 0;
  for (i = 0; i < n; i++)
    for (j = 0; j < 4; j++) s += r[i][j];
  if (sizeof(r[0]) != 4 * sizeof(int)) return -1;
  r[1][2] = 77;
  return s;
}

int bsum_rows(banked int r[][4], int n)
{
  int i, j, s;
  s = 0;
  for (i = 0; i < n; i++)
    for (j = 0; j < 4; j++) s += r[i][j];
  if (sizeof(r[0]) != 4 * sizeof(int)) return -1;
  r[2][3] = 55;
  r++;
  r[0][0] += 100;
  return s;
}

int bget(banked int v[], int i)
{
  v[i + 1] = v[i] * 2;
  return v[i];
}

int main()
{
  int i, j;
  for (i = 0; i < 3; i++)
    for (j = 0; j < 4; j++) {
      tab[i][j] = i + j;
      btab[i][j] = i * j;
    }
  if (sum_rows(tab, 3) != 30) return 1;
  if (tab[1][2] != 77) return 2;
  if (bsum_rows(btab, 3) != 18) return 3;
  if (btab[2][3] != 55) return 4;
  if (btab[1][0] != 100) return 5;
  if (bsum_rows(tab, 2) != 90) return 6;
  if (tab[2][3] != 55 || tab[1][0] != 101) return 7;
  bvec[1] = 21;
  if (bget(bvec, 1) != 21 || bvec[2] != 42) return 8;
  vec[2] = 3;
  if (bget(vec, 2) != 3 || vec[3] != 6) return 9;
  return 0;
}
