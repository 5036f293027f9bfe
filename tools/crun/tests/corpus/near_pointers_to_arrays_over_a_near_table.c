/* Near pointers to arrays over a near table, as objects, members and parameters. */
near int ntab[3][2];
struct cursor { char c; near int (*np)[2]; int k; };

int second(near int (*r)[2]) { return r[1][1]; }

int main()
{
  near int (*np)[2];
  struct cursor cu;
  int i;
  for (i = 0; i < 3; i++) { ntab[i][0] = i; ntab[i][1] = i * 10; }
  np = ntab;
  np++;
  if ((*np)[1] != 10) return 1;
  if (np[1][0] != 2) return 2;
  if (np != &ntab[1]) return 3;
  cu.c = 'c';
  cu.k = 4;
  cu.np = ntab + 1;
  cu.np++;
  if (cu.c != 'c' || cu.k != 4) return 4;
  if (cu.np[0][1] != 20) return 5;
  if (second(ntab) != 10) return 6;
  if (sizeof(*np) != 2 * sizeof(int)) return 7;
  if (sizeof(cu.np) != sizeof(np)) return 8;
  return 0;
}
