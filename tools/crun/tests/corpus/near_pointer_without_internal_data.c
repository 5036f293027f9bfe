/* A pointer declared near outside internal data is a whole pointer like any other. */
near int v = 3;
near int *np;

int main() {
  near int *lp;
  np = &v;
  if (*np != 3) return 1;
  lp = np;
  *lp = 4;
  if (v != 4) return 2;
  if (sizeof np != 2) return 3; /* two-byte pointers (the dialect) */
  return 0;
}
