/* Key handlers of banked code kept in a table member of a structure in common memory, reached
   through a structure pointer: a handler slot is taken, chosen, compared, kept in a banked
   cursor and fired, and the table is passed to a dispatcher. */
typedef banked int (*bhandler)(int);

struct keys { int n; bhandler h[2]; };

int inc(int k) { return k + 1; }
int dbl(int k) { return k * 2; }

struct keys ks;
banked struct cursor { int k; bhandler *at; } bcur;

int fire(bhandler *t, int i, int v) { return t[i](v); }

int main(void)
{
  struct keys *kp = &ks;
  bhandler *t, *u;
  int i = 1;

  ks.h[0] = inc;
  ks.h[1] = dbl;
  t = kp->h + 1;
  u = &ks.h[1];
  if (t != u) return 1;
  if ((*t)(4) != 8) return 2;
  if (fire(kp->h, i, 5) != 10) return 3;
  t = i ? &kp->h[0] : u;
  if ((*t)(1) != 2) return 4;
  if (kp->h + 1 != u) return 5;
  bcur.at = kp->h + 1;
  if (bcur.at != u) return 6;
  if ((*bcur.at)(3) != 6) return 7;
  return 0;
}
