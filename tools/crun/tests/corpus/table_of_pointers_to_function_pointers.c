/* A table of pointers to function pointers: each entry set to a table of functions, called through, stepped. */
int one(void) { return 1; }
int two(void) { return 2; }
int three(void) { return 3; }
int (*fns[3])(void) = { one, two, three };
int (**ftab[2])(void);

int main()
{
  ftab[1] = fns;
  ftab[0] = fns + 1;
  if ((*ftab[0])() != 2) return 1;
  if (ftab[1][2]() != 3) return 2;
  ftab[1]++;
  if ((*ftab[1])() != 2) return 3;
  return 0;
}
