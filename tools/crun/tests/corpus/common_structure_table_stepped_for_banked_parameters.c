/* A table of structures outside the banks stepped ("plain + 1") goes to banked structure pointer parameters widened with the common bank byte, in one call and in a call after it, beside the address of a banked element. */
struct rec { int prio; long stamp; };
banked struct rec recs[3];
struct rec plain[3];

int by_prio(banked struct rec *a, banked struct rec *b) { return a->prio - b->prio; }

int main()
{
  int i = 1;
  plain[1].prio = 5;
  plain[2].prio = 8;
  recs[1].prio = 2;
  if (by_prio(plain + 1, plain + 1) != 0) return 1;
  if (by_prio(plain + 1, &recs[i]) != 3) return 2;
  if (by_prio(plain + 2, plain + 1) != 3) return 3;
  if (by_prio(&recs[1], plain + 2) != -6) return 4;
  return 0;
}
