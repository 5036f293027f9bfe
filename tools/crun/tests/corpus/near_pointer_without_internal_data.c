/* A pointer declared near outside internal data is a whole pointer like any other. */
near int v = 3;
near int w[4] = { 10, 20, 30, 40 };
near int *np;
near int *tab[2];
struct pt { int x; int y; };
near struct pt pp = { 5, 6 };
near struct pt *sp;

int through(near int *q) { return *q + 1; }

int main() {
  near int *lp;
  np = &v;
  if (*np != 3) return 1;
  lp = np;
  *lp = 4;
  if (v != 4) return 2;
  if (sizeof np != 2) return 3; /* two-byte pointers (the dialect) */
  if (sizeof lp != 2 || sizeof tab != 4) return 4;
  np = w;
  np++;
  if (*np != 20) return 5;
  np += 2;
  if (*np != 40 || np - w != 3) return 6;
  tab[1] = &w[2];
  tab[0] = &v;
  if (*tab[1] != 30 || *tab[0] != 4) return 7;
  if (through(np - 2) != 21) return 8;
  sp = &pp;
  sp->x += 2;
  if (sp->y != 6 || pp.x != 7) return 9;
  lp = &w[0];
  if (lp[3] != 40) return 10;
  return 0;
}
