/* Tables of pointers to arrays and of pointers to function pointers as parameters ("int (*t[])[4]", "int (**t[2])(void)", plain and banked), declared in a prototype, called before and after the definition: sizes, rows indexed and stepped, calls through them. */
int one(void) { return 1; }
int two(void) { return 2; }
int three(void) { return 3; }
int (*fns[3])(void) = { one, two, three };
int rows[2][4];
int more[3][4];
int (*tab[2])[4];
int (**ftab[2])(void);

int rowsum(int (*t[])[4], int i);
int fcall(int (**t[])(void), int i);
/* The 2 has no effect on the type: an array parameter is adjusted to a pointer, just as with empty
   brackets. */
int rowsum2(int (*t[2])[4], int i);
int fcall2(int (**t[2])(void), int i);

/* Makes its calls from the prototypes alone, before the bodies. The first run gives 17 * 100 + 2 *
   10 + 4 + 3; a negative size code from a callee would spoil that sum. */
int early(void)
{
  return rowsum(tab, 1) * 100 + fcall(ftab, 1) * 10 + rowsum2(tab, 0) + fcall2(ftab, 0);
}

int rowsum(int (*t[])[4], int i)
{
  if (sizeof(t) != sizeof(char *)) return -100;
  if (sizeof(t[0]) != sizeof(tab[0])) return -101;
  if (sizeof(*t[0]) != 4 * sizeof(int)) return -102;
  /* Writes through to the caller's row, so each call with the same entry returns one more than the
     last. */
  t[i][1][2] += 1;
  return t[i][1][2] + (*t[i])[0];
}
int fcall(int (**t[])(void), int i)
{
  if (sizeof(t[0]) != sizeof(ftab[0])) return -101;
  if (sizeof(*t[0]) != sizeof(int (*)(void))) return -102;
  /* The product with 0 still makes the second call without changing the result. For i = 1 it
     reaches fns[2], the last entry. */
  return (*t[i])() + t[i][1]() * 0;
}
int rowsum2(int (*t[2])[4], int i) { return t[i][1][0]; }
/* With the tables set in main, i must be 0: ftab[1] starts at fns + 1, so index 2 from there would
   pass the end of fns. */
int fcall2(int (**t[2])(void), int i) { return t[i][2](); }

banked int (*btab[2])[4];
banked int (**bftab[2])(void);

int browsum(banked int (*t[])[4], int i);
int bfcall(banked int (**t[])(void), int i);
int browsum2(banked int (*t[2])[4], int i);
int bfcall2(banked int (**t[2])(void), int i);

int bearly(void)
{
  return browsum(btab, 1) * 100 + bfcall(bftab, 1) * 10 + browsum2(btab, 0) + bfcall2(bftab, 0);
}

int browsum(banked int (*t[])[4], int i)
{
  /* Here the parameter must have the size of a banked pointer, as the table it points to lies in a
     bank. */
  if (sizeof(t) != sizeof(banked char *)) return -100;
  if (sizeof(t[0]) != sizeof(btab[0])) return -101;
  if (sizeof(*t[0]) != 4 * sizeof(int)) return -102;
  t[i][1][2] += 1;
  return t[i][1][2] + (*t[i])[0];
}
int bfcall(banked int (**t[])(void), int i)
{
  if (sizeof(t[0]) != sizeof(bftab[0])) return -101;
  if (sizeof(*t[0]) != sizeof(int (*)(void))) return -102;
  return (*t[i])() + t[i][1]() * 0;
}
int browsum2(banked int (*t[2])[4], int i) { return t[i][1][0]; }
int bfcall2(banked int (**t[2])(void), int i) { return t[i][2](); }

int main()
{
  int r;
  tab[0] = more;
  tab[1] = rows;
  ftab[0] = fns;
  ftab[1] = fns + 1;
  rows[1][2] = 6;
  rows[0][0] = 10;
  more[1][0] = 4;
  btab[0] = more;
  /* The banked table shares its rows with tab, so the increments add up: rows[1][2] goes 6, 7, 8,
     9, 10 over the four sums. */
  btab[1] = rows;
  bftab[0] = fns;
  bftab[1] = fns + 1;
  r = early();
  if (r != 1700 + 20 + 4 + 3) return 1;
  if (rows[1][2] != 7) return 2;
  r = rowsum(tab, 1) * 100 + fcall(ftab, 1) * 10 + rowsum2(tab, 0) + fcall2(ftab, 0);
  if (r != 1800 + 20 + 4 + 3) return 3;
  r = bearly();
  if (r != 1900 + 20 + 4 + 3) return 4;
  if (rows[1][2] != 9) return 5;
  r = browsum(btab, 1) * 100 + bfcall(bftab, 1) * 10 + browsum2(btab, 0) + bfcall2(bftab, 0);
  if (r != 2000 + 20 + 4 + 3) return 6;
  return 0;
}
