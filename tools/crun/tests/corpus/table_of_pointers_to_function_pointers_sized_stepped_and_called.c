/* A table of pointers to function pointers keeps its dimension: its size, calls through each entry and through "*ftab", entries stepped, as a file-level object, a local, a member and a banked table. */
int one(void) { return 1; }
int two(void) { return 2; }
int three(void) { return 3; }
int (*fns[3])(void) = { one, two, three };
int (**ftab[2])(void);
banked int (**bt[2])(void);
struct holder { int k; int (**slot[2])(void); char c; } h;

int call(int (**f)(void)) { return (*f)(); }

int main()
{
  int (**lt[3])(void);
  int (**pp)(void);

  ftab[0] = fns;
  ftab[1] = fns + 1;
  if (sizeof(ftab) != 2 * sizeof(pp)) return 1;
  if ((*ftab[1])() != 2) return 2;
  if ((**ftab)() != 1) return 3;
  if (ftab[0][2]() != 3) return 4;
  pp = *ftab;
  if (pp != fns || call(ftab[1]) != 2) return 5;
  ++ftab[1];
  if ((*ftab[1])() != 3) return 6;
  pp = ftab[1]--;
  if ((*pp)() != 3 || (*ftab[1])() != 2) return 7;
  ftab[0] += 2;
  if ((*ftab[0])() != 3) return 8;

  lt[0] = fns + 2;
  lt[2] = fns;
  if (sizeof(lt) != 3 * sizeof(pp)) return 9;
  if ((*lt[0])() != 3 || (*lt[2])() != 1) return 10;
  lt[2]++;
  if ((**(lt + 2))() != 2) return 11;

  h.k = 11;
  h.c = 'q';
  h.slot[1] = fns + 1;
  h.slot[0] = fns;
  if (sizeof(h.slot) != 2 * sizeof(pp)) return 12;
  if ((*h.slot[1])() != 2 || h.slot[0][2]() != 3) return 13;
  if (h.k != 11 || h.c != 'q') return 14;

  bt[1] = fns + 2;
  bt[0] = fns;
  if ((*bt[1])() != 3 || (*bt[0])() != 1) return 15;
  bt[0]++;
  if ((**bt)() != 2) return 16;
  return 0;
}
