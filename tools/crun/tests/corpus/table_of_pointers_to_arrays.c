/* A table of pointers to arrays: entries set to rows of two-dimensional arrays, elements read and written through them and through "*tab", entries stepped by a row, its size, as a file-level object, a local, a member and a banked table. */
int (*tab[2])[4];
banked int (*bt[2])[4];
int rows[2][4];
int more[3][4];
struct grids { char c; int (*g[2])[4]; int k; } gs;

int sum(int (*r)[4]) { return r[1][0] + r[0][1]; }

int main()
{
  int (*lt[3])[4];
  int (*pa)[4];

  tab[1] = rows;
  tab[0] = more + 1;
  rows[1][2] = 7;
  more[2][3] = 9;
  if (tab[1][1][2] != 7) return 1;
  if (tab[0][1][3] != 9) return 2;
  tab[1][0][1] = 5;
  if (rows[0][1] != 5) return 3;
  if (sizeof(tab) != 2 * sizeof(pa) || sizeof(*tab[0]) != 4 * sizeof(int)) return 4;
  pa = tab[0];
  if (pa[1][3] != 9) return 5;
  if ((*tab[1])[1] != 5 || (*tab)[1][3] != 9) return 6;
  rows[1][0] = 3;
  if (sum(tab[1]) != 8) return 7;
  tab[1]++;
  if (tab[1][0][2] != 7) return 8;
  --tab[1];
  if (tab[1][0][1] != 5) return 9;

  lt[2] = more;
  more[1][0] = 12;
  if (lt[2][1][0] != 12) return 10;
  if (sizeof(lt) != 3 * sizeof(pa)) return 11;
  lt[2]++;
  if (lt[2][0][0] != 12) return 19;

  gs.c = 'g';
  gs.k = 40;
  gs.g[1] = rows;
  if (gs.g[1][1][2] != 7) return 12;
  gs.g[1][1][3] = 6;
  if (rows[1][3] != 6) return 13;
  if (sizeof(gs.g) != 2 * sizeof(pa)) return 14;
  if (gs.c != 'g' || gs.k != 40) return 15;

  bt[1] = rows;
  if (bt[1][1][3] != 6) return 16;
  bt[1][0][3] = 2;
  if (rows[0][3] != 2) return 17;
  bt[1]++;
  if (bt[1][0][2] != 7) return 18;
  return 0;
}
