/* A calculator keeps its operations in a structure reached through a pointer: slots of its
   table and its single operation are handed out by address, compared and called. */
typedef int (*op)(int, int);

struct calc { int n; op ops[2]; op f; };

int add(int a, int b) { return a + b; }
int sub(int a, int b) { return a - b; }
int mul(int a, int b) { return a * b; }

struct calc c;

/* Takes the address of a slot, not the function, so the operation is whatever the slot holds at
   the time of the call. */
int run(op *p, int a, int b) { return (*p)(a, b); }
int run_at(op *p, int i, int a, int b) { return p[i](a, b); }

/* The address lies inside the caller's structure, so storing through it changes the table itself. */
op *slot(struct calc *s, int i) { return &s->ops[i]; }
op *next_slot(struct calc *s, int i) { return s->ops + i; }
op *single(struct calc *s) { return &s->f; }

int main(void)
{
  struct calc *sp = &c;
  op *pf, *qf, *rf;
  int k = 1;

  c.n = 2;
  c.ops[0] = add;
  c.ops[1] = sub;
  c.f = mul;

  pf = &sp->ops[1];
  qf = sp->ops + 1;
  if (pf != qf) return 1;
  if ((*pf)(9, 2) != 7) return 2;
  if ((*qf)(9, 2) != 7) return 3;
  rf = sp->ops;
  /* Adding 1 must advance by the full size of a function pointer to land on ops[1]. */
  if (rf + 1 != pf) return 4;
  if (rf[1](9, 2) != 7) return 5;

  if (run(&sp->f, 9, 2) != 18) return 6;
  /* The cast spells out the type op * in full, so the pointer passed is the same. */
  if (run((int (**)(int, int))&sp->f, 4, 5) != 20) return 7;
  if (run(&sp->ops[0], 1, 2) != 3) return 8;
  if (run(sp->ops + 1, 5, 2) != 3) return 9;
  if (run_at(sp->ops, 1, 8, 3) != 5) return 10;

  if (slot(sp, 1) != pf) return 11;
  if ((*slot(sp, 0))(6, 1) != 7) return 12;
  if (next_slot(sp, 1) != qf) return 13;
  if ((*single(sp))(3, 3) != 9) return 14;

  rf = k ? &sp->ops[0] : &sp->f;
  if ((*rf)(2, 2) != 4) return 15;
  rf = k ? &sp->f : sp->ops;
  if ((*rf)(2, 2) != 4) return 16;
  if (&sp->ops[1] != pf) return 17;
  {
    op *q = sp->ops + 1;
    op *g = &sp->f;
    if (q != pf) return 18;
    if ((*g)(7, 2) != 14) return 19;
  }
  *pf = add;
  /* The store through pf must show in the structure: add gives 2 here, where the former sub would
     give 0. */
  if (c.ops[1](1, 1) != 2) return 20;
  return 0;
}
