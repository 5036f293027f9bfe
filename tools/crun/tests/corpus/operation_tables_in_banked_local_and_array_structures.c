/* Operation tables kept in structures wherever they lie: a banked one, one on the stack, an
   array of them, and a cursor structure that keeps a pointer into a table. */
typedef int (*op)(int, int);

struct calc { int n; op ops[2]; op f; };
struct cursor { int k; op *at; };

int add(int a, int b) { return a + b; }
int sub(int a, int b) { return a - b; }
int mul(int a, int b) { return a * b; }

banked struct calc bc;
struct calc cs[3];
struct cursor cur;

/* Takes a pointer to a slot in a bank; call below does the same for slots reached by a plain
   pointer. */
int call_banked(banked op *p, int a, int b) { return (*p)(a, b); }
int call(op *p, int a, int b) { return (*p)(a, b); }

/* Serves the stack structure and the array elements; main sets the members of bc directly. */
int fill(struct calc *s)
{
  s->ops[0] = add;
  s->ops[1] = sub;
  s->f = mul;
  return 0;
}

int main(void)
{
  banked struct calc *bp = &bc;
  struct calc lc;
  struct calc *lp = &lc;
  struct cursor *cp = &cur;
  banked op *bq;
  op *pf;
  int i;

  bc.ops[0] = add;
  bc.ops[1] = sub;
  bc.f = mul;
  bq = bp->ops + 1;
  if (bq != &bp->ops[1]) return 1;
  if ((*bq)(9, 4) != 5) return 2;
  if (call_banked(&bp->f, 3, 4) != 12) return 3;
  if (call_banked(bp->ops, 3, 4) != 7) return 4;

  fill(&lc);
  pf = lc.ops + 1;
  if (pf != &lp->ops[1]) return 5;
  if (call(&lp->f, 2, 8) != 16) return 6;
  if (call(lp->ops + 1, 2, 8) != -6) return 7;
  if ((*(&lc.f))(5, 5) != 25) return 8;

  for (i = 0; i < 3; i++) fill(&cs[i]);
  for (i = 0; i < 3; i++) {
    pf = cs[i].ops + 1;
    if (pf != &cs[i].ops[1]) return 9;
    /* Each element needs its own sub in ops[1]: for i = 2 the result is 8. */
    if ((*pf)(10, i) != 10 - i) return 10;
    if (call(&cs[i].f, i, 3) != 3 * i) return 11;
  }

  /* lp now walks the array, and must be set back to &lc before the cursor checks that use it. */
  lp = cs;
  if (call(&lp[1].f, 4, 4) != 16) return 18;
  pf = (lp + 2)->ops + 1;
  if (pf != &cs[2].ops[1]) return 19;
  if ((*(&(*(lp + 1)).ops[0]))(4, 4) != 8) return 20;

  cur.at = cs[2].ops + 1;
  if (cur.at != &cs[2].ops[1]) return 12;
  if ((*cur.at)(7, 7) != 0) return 13;
  lp = &lc;
  /* cp points to cur, so this also replaces cur.at, which held a slot of cs[2]. */
  cp->at = &lp->f;
  if (cp->at != &lc.f) return 14;
  if (call(cp->at, 6, 7) != 42) return 15;
  cp->at = lp->ops;
  if (cp->at[1](6, 1) != 5) return 16;
  cp->k = 1;
  /* cur.at was last set to lc.ops through cp, so adding k = 1 selects sub, and 9 - 1 is 8. */
  if (call(cur.at + cp->k, 9, 1) != 8) return 17;
  return 0;
}
