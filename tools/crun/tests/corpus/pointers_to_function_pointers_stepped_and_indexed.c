/* Pointers to function pointers and tables of them: stepped, indexed, called. */
int inc(int v) { return v + 1; }
int dbl(int v) { return v * 2; }
int neg(int v) { return -v; }
int (*ops[3])(int) = { inc, dbl, neg };

/* Feeds each result to the next function in table order: 2 becomes 3, then 6, then -6. */
int apply_all(int (**fpp)(int), int n, int v)
{
  while (n-- > 0) { v = (*fpp)(v); fpp++; }
  return v;
}

int main()
{
  int (**fpp)(int);
  int (*f)(int);
  fpp = ops;
  if (fpp[1](5) != 10) return 1;
  fpp++;
  if ((*fpp)(4) != 8) return 2;
  if (sizeof(*fpp) != sizeof(ops[0])) return 3;
  f = fpp[1];
  if (f(3) != -3) return 4;
  if (apply_all(ops, 3, 2) != -6) return 5;
  /* fpp still points at ops[1], so dbl is replaced there, after the calls that need it. */
  fpp[0] = inc;
  if (ops[1](7) != 8) return 6;
  return 0;
}
