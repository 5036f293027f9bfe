/* A table of function pointers handed round as a void pointer and taken back into a pointer to
   its function pointers without a cast: assigned, as an initializer, as an argument and a
   result, stored into a table of such pointers, and as either arm of a choice. */
int inc(int v) { return v + 1; }
int dbl(int v) { return v * 2; }

int (*ops[2])(int);
int (**rows[2])(int);

void *pass(void *p) { return p; }
int (**back(void *p))(int) { return p; }
void *give(int (**q)(int)) { return q; }

int main(void)
{
  void *vp = ops;
  int (**q)(int) = vp;
  int (**r)(int);
  int k = 1;

  ops[0] = dbl;
  ops[1] = inc;
  if (q[1](4) != 5) return 1;
  vp = q + 1;
  q = 0;
  q = vp;
  if ((*q)(7) != 8) return 2;
  q = pass(ops);
  if (q[0](4) != 8) return 3;
  r = back(ops + 1);
  if (r[0](5) != 6) return 4;
  vp = give(ops);
  r = vp;
  if (r != ops) return 5;
  rows[1] = vp;
  if (rows[1][1](1) != 2) return 6;
  r = k ? vp : q;
  if (r != ops) return 7;
  r = k ? q : vp;
  if ((*r)(3) != 6) return 8;
  if (q != vp) return 9;
  return 0;
}
