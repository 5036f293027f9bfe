/* Tables of pointers to function pointers and of pointers to arrays given their values by initializers, at file level and in a block, then called and read through. */
int one(void) { return 1; }
int two(void) { return 2; }
int (*fns[2])(void) = { one, two };
int rows[2][4];
int more[3][4];
int (*tab[2])[4] = { rows, more + 1 };
int (**ftab[2])(void) = { fns, fns + 1 };
int main()
{
  int (*lt[2])[4] = { more, rows };
  rows[1][2] = 7;
  more[2][3] = 9;
  if (tab[0][1][2] != 7) return 1;
  if (tab[1][1][3] != 9) return 2;
  if ((*ftab[1])() != 2 || (**ftab)() != 1) return 3;
  if (lt[1][1][2] != 7) return 4;
  return 0;
}
