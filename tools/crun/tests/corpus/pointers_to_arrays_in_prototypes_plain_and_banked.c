/* Prototypes whose parameters are pointers to arrays ("int (*rows)[4]", banked too), called before
   the definitions: the rows are indexed, stepped and stored through. */
int tab[3][4];
banked int btab[3][4];

int at(int (*rows)[4], int i, int j);
int bat(banked int (*rows)[4], int i, int j);
void put(int (*rows)[4], int i, int v);
void bput(banked int (*rows)[4], int i, int v);

int main()
{
  tab[1][2] = 12;
  btab[2][1] = 21;
  if (at(tab, 1, 2) != 12) return 1;
  if (bat(btab, 2, 1) != 21) return 2;
  if (bat(tab, 1, 2) != 12) return 3;
  put(tab + 1, 1, 5);
  if (tab[2][1] != 5) return 4;
  bput(btab, 0, 7);
  if (btab[0][3] != 7) return 5;
  bput(btab + 1, 1, 8);
  if (btab[2][3] != 8) return 6;
  return 0;
}

int at(int (*rows)[4], int i, int j)
{
  if (sizeof(rows[0]) != 4 * sizeof(int) || sizeof(*rows) != 4 * sizeof(int)) return -1;
  return rows[i][j];
}
int bat(banked int (*rows)[4], int i, int j) { rows += i; return (*rows)[j]; }
void put(int (*rows)[4], int i, int v) { rows[i][1] = v; }
void bput(banked int (*rows)[4], int i, int v) { (*(rows + i))[3] = v; }
