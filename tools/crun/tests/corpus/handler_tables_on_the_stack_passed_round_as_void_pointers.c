/* Tables of banked handlers and of plain actions built on the stack, handed round as void
   pointers and cast back to a pointer to their entries, by a type name ("(handler *)") or
   written out ("(int (* banked *)(int))"): an entry is called where the cast stands, in a
   condition, an argument, a return and an arm of a choice, and the pointer kept steps by one
   handler. */
typedef banked int (*handler)(int);
typedef int (*action)(int);

int inc(int v) { return v + 1; }
int dbl(int v) { return v * 2; }
int neg(int v) { return -v; }

void *current;

int pass(int v) { return v; }

int first_action(int v) { return (*(action *)current)(v); }

int second_handler(void *table, int v) { return ((handler *)table)[1](v); }

int run_all(void *table, int n, int v)
{
  handler *h = (handler *)table;
  int i;

  for (i = 0; i < n; i++)
    v = h[i](v);
  return v;
}

int main(void)
{
  handler hs[3];
  action acts[2];
  void *vp;
  handler *hp;
  int (* banked *wp)(int);
  int r;

  hs[0] = inc;
  hs[1] = dbl;
  hs[2] = neg;
  acts[0] = dbl;
  acts[1] = inc;
  vp = hs;
  hp = (handler *)vp;
  if (hp[0](3) != 4) return 1;
  if (((handler *)vp)[1](3) != 6) return 2;
  if ((*(handler *)vp)(5) != 6) return 3;
  wp = (int (* banked *)(int))vp;
  if (wp[2](7) != -7) return 4;
  if (((int (* banked *)(int))vp)[1](4) != 8) return 5;
  hp++;
  if ((*hp)(10) != 20) return 6;
  if (hp - (handler *)vp != 1) return 7;
  if (run_all(vp, 3, 1) != -4) return 8;
  if (second_handler(hs, 9) != 18) return 9;
  if (sizeof(handler *) != sizeof hp) return 10;
  if (sizeof(int (* banked *)(int)) != sizeof wp) return 11;

  current = acts;
  r = (*(action *)current)(4);
  if (r != 8) return 12;
  if (pass((*(action *)current)(4)) != 8) return 13;
  if (first_action(5) != 10) return 14;
  r = r ? (*(action *)current)(6) : ((action *)current)[1](6);
  if (r != 12) return 15;
  r = !r ? (*(action *)current)(6) : ((action *)current)[1](6);
  if (r != 7) return 16;
  (*(action *)current)(1);
  while (((action *)current)[1](r) < 10)
    r++;
  if (r != 9) return 17;
  return 0;
}
