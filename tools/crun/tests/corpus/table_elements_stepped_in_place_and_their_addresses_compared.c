/* The elements of tables of pointers to arrays and of pointers to function pointers (plain and banked): their addresses compared ("&ftab[1]", "&tab[1]"), the first element stepped in place through "*" ("(*ftab)++", "--*tab", by a row or a function pointer) and by index ("ftab[1]++", "--tab[0]"), with its value used too. */
int one(void) { return 1; }
int two(void) { return 2; }
int three(void) { return 3; }
int (*fns[3])(void) = { one, two, three };
int rows[3][4];
int (**ftab[2])(void);
int (*tab[2])[4];
banked int (**bftab[2])(void);
banked int (*btab[2])[4];

int stepped_for_their_values(void)
{
  int (*pa)[4];
  int (**pp)(void);
  banked int (*bpa)[4];
  banked int (**bpp)(void);
  ftab[0] = fns;
  tab[0] = rows;
  bftab[0] = fns;
  btab[0] = rows;
  rows[1][2] = 7;
  rows[2][2] = 8;
  pa = (*tab)++;
  if (pa != rows || tab[0] != rows + 1) return 21;
  if ((++*tab)[0][2] != 8 || tab[0] != rows + 2) return 22;
  if ((*tab)--[0][2] != 8 || (--*tab)[0][2] != 0 || tab[0] != rows) return 23;
  pp = (*ftab)++;
  if (pp != fns || (**ftab)() != 2) return 24;
  if ((*++*ftab)() != 3 || (*(*ftab)--)() != 3 || (**ftab)() != 2) return 25;
  bpa = (*btab)++;
  if (bpa != rows || btab[0] != rows + 1) return 26;
  if ((++*btab)[0][2] != 8 || btab[0] != rows + 2) return 27;
  if ((*btab)--[0][2] != 8 || (--*btab)[0][2] != 0 || btab[0] != rows) return 28;
  bpp = (*bftab)++;
  if (bpp != fns || (**bftab)() != 2) return 29;
  if ((*++*bftab)() != 3 || (*(*bftab)--)() != 3 || (**bftab)() != 2) return 30;
  return 0;
}

int main()
{
  ftab[0] = fns;
  ftab[1] = fns + 1;
  tab[0] = rows;
  tab[1] = rows + 1;
  bftab[0] = fns;
  bftab[1] = fns + 1;
  btab[0] = rows;
  btab[1] = rows + 1;
  rows[1][2] = 7;
  rows[2][2] = 8;
  if (&ftab[1] != ftab + 1 || &ftab[1] == &ftab[0]) return 1;
  if (&tab[1] != tab + 1 || &tab[1] == &tab[0]) return 2;
  if (&bftab[1] != bftab + 1 || &bftab[1] == &bftab[0]) return 3;
  if (&btab[1] != btab + 1 || &btab[1] == &btab[0]) return 4;
  (*ftab)++;
  if ((**ftab)() != 2 || ftab[0] != fns + 1) return 8;
  (*tab)++;
  if ((*tab)[0][2] != 7 || tab[0] != rows + 1) return 9;
  ftab[1]++;
  if ((*ftab[1])() != 3) return 10;
  --tab[0];
  if (tab[0] != rows || tab[0][1][2] != 7) return 11;
  --tab[1];
  if (tab[1][1][2] != 7) return 12;
  (*bftab)++;
  if ((**bftab)() != 2 || bftab[0] != fns + 1) return 13;
  (*btab)++;
  if ((*btab)[0][2] != 7 || btab[0] != rows + 1) return 14;
  bftab[1]++;
  if ((*bftab[1])() != 3) return 15;
  --btab[0];
  if (btab[0] != rows || btab[0][1][2] != 7) return 16;
  --btab[1];
  if (btab[1][1][2] != 7) return 17;
  return stepped_for_their_values();
}
