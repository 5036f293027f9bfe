/* The address of an element of a table of structures outside the banks (in page zero under
   -i) goes to a banked structure pointer parameter widened with the common bank byte, beside
   one of a banked table, as the table's name does. */
struct rec { int prio; long stamp; };
banked struct rec recs[4];
struct rec plain[3];

int by_prio(banked struct rec *a, banked struct rec *b) { return a->prio - b->prio; }
long stamp_of(banked struct rec *r) { return r->stamp; }

int main() {
  int i = 2;
  recs[2].prio = 9;
  plain[1].prio = 5;
  plain[1].stamp = 77L;
  plain[2].prio = 3;
  plain[2].stamp = 100000L;
  if (by_prio(&recs[2], &plain[1]) != 4) return 1;
  if (by_prio(&plain[1], &recs[2]) != -4) return 2;
  if (by_prio(&plain[i], &plain[1]) != -2) return 3;
  if (stamp_of(&plain[1]) != 77L) return 4;
  if (stamp_of(&plain[i]) != 100000L) return 5;
  if (stamp_of(plain) != 0L) return 6;
  return 0;
}
