/* Pointers to function pointers as objects, members and parameters: stepped, indexed, called through, compared, sizeof. */
typedef int (*getter)(void);
int one(void) { return 1; }
int two(void) { return 2; }
int three(void) { return 3; }
int inc(int v) { return v + 1; }
int dbl(int v) { return v * 2; }

getter gets[3] = { one, two, three };
int (*ops[2])(int) = { inc, dbl };

struct holder {
  char c;
  getter *gp;
  int (**op)(int);
  int k;
};


/* Each result becomes the next decimal digit, so the sum also proves the call order: 1, 12, 123. A
   count of zero or less calls nothing and gives 0. */
int call_all(getter *g, int n)
{
  int s = 0;
  while (n-- > 0) { s = s * 10 + (*g)(); g++; }
  return s;
}

int apply(int (**f)(int), int i, int v) { return f[i](v); }

int main()
{
  getter *gp;
  getter *gq;
  int (**fpp)(int);
  struct holder h;
  getter g;
  gp = gets;
  gq = &gets[2];
  if (gq - gp != 2) return 1;
  if (!(gp < gq)) return 2;
  gp++;
  if ((*gp)() != 2) return 3;
  if (gp[1]() != 3) return 4;
  /* gp stands on gets[1], so index -1 reaches back to the first entry. */
  g = gp[-1];
  if (g() != 1) return 5;
  if (sizeof(*gp) != sizeof(getter)) return 6;
  if (sizeof(gp) != sizeof(char *) && sizeof(gp) != 3) return 7;
  gp += 1;
  if (gp != gq) return 8;
  fpp = ops;
  if (fpp[1](6) != 12) return 9;
  /* The step comes before the read, so dbl is called and 3 gives 6. */
  if ((*++fpp)(3) != 6) return 10;
  h.c = 'h';
  h.k = 9;
  h.gp = gets;
  h.op = ops;
  h.gp += 2;
  if (h.c != 'h' || h.k != 9) return 11;
  if ((*h.gp)() != 3) return 12;
  if (h.op[0](4) != 5) return 13;
  if (h.gp[-2]() != 1) return 14;
  if (call_all(gets, 3) != 123) return 17;
  if (apply(ops, 1, 8) != 16) return 18;
  /* This store changes the shared table, so it has to follow call_all, which would otherwise give
     133. */
  gp = gets;
  gp[1] = three;
  if (gets[1]() != 3) return 19;
  return 0;
}
