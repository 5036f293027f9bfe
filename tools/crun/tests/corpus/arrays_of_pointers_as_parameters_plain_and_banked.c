/* Arrays of pointers as parameters ("char *v[]", "banked char *v[]", prototypes first): indexed,
   stored through, stepped and sized as the tables passed to them. */
char a0[4], a1[4], a2[4];
char *tab[3];
banked char b0[4], b1[4];
banked char *btab[3];

int firsts(char *v[], int n);
int bfirsts(banked char *v[], int n);

int firsts(char *v[], int n)
{
  int i, s;
  s = 0;
  for (i = 0; i < n; i++) s += v[i][0];
  if (sizeof(v[0]) != sizeof(char *)) return -1;
  v[2] = v[0] + 1;
  *v[1] = 9;
  v++;
  v[0][1] = 8;
  return s;
}

int bfirsts(banked char *v[], int n)
{
  int i, s;
  s = 0;
  for (i = 0; i < n; i++) s += v[i][0];
  if (sizeof(v[0]) != sizeof(banked char *)) return -2;
  v[2] = v[0] + 2;
  *v[1] = 19;
  v[1][2] = 18;
  return s;
}

int main()
{
  a0[0] = 1; a1[0] = 2; a2[0] = 3;
  a0[1] = 4;
  tab[0] = a0; tab[1] = a1; tab[2] = a2;
  if (firsts(tab, 3) != 6) return 1;
  if (tab[2] != a0 + 1 || *tab[2] != 4) return 2;
  if (a1[0] != 9 || a1[1] != 8) return 3;
  b0[0] = 10; b1[0] = 20; b0[2] = 30;
  btab[0] = b0; btab[1] = b1; btab[2] = b1;
  if (bfirsts(btab, 3) != 50) return 4;
  if (btab[2] != b0 + 2 || *btab[2] != 30) return 5;
  if (b1[0] != 19 || b1[2] != 18) return 6;
  return 0;
}
