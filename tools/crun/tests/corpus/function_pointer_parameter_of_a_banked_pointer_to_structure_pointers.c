/* A pointer to function whose parameter is a banked pointer to structure pointers. */
struct rec { int prio; long stamp; };
struct rec recs[3];

int best(banked struct rec **r, int n)
{
  int i, b = 0;
  for (i = 1; i < n; i++) if (r[i]->prio > r[b]->prio) b = i;
  return b;
}

int main()
{
  int (*pick)(banked struct rec **, int);
  struct rec *order[3];
  int i;
  for (i = 0; i < 3; i++) { recs[i].prio = (i * 7) % 5; order[i] = &recs[i]; }
  pick = best;
  if ((*pick)(order, 3) != 2) return 1;
  if (pick(order, 2) != 1) return 2;
  if (best(order + 1, 2) != 1) return 3;
  return 0;
}
