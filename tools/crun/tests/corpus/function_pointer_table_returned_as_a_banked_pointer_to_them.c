/* A table of function pointers returned (its name, stepped by a variable, an element's address) from a function whose result is a typedef of a banked pointer to function pointers: the function is no banked one, its result is three bytes with the bank byte of the table, not what was left in the high byte of the value. */
typedef banked char *bstr;
typedef banked int (**brow)(void);
union bytes { bstr p; unsigned char b[3]; };
union bytes spoiled;
int one(void) { return 1; }
int two(void) { return 2; }
int three(void) { return 3; }
int (*fns[3])(void) = { one, two, three };
union fb { brow p; unsigned char b[3]; } look, ref;

/* Leaves a pointer with a bank byte no bank has in the high byte of the value. */
bstr spoil(void) { return spoiled.p; }
int same(void) { return look.b[0] == ref.b[0] && look.b[1] == ref.b[1] && look.b[2] == ref.b[2]; }

brow pick(int i);

brow pick(int i)
{
  bstr bp;

  bp = spoil();
  if (i == 0) return fns;
  bp = spoil();
  if (i == 1) return fns + i;
  bp = spoil();
  return &fns[2];
}

brow at(int i)
{
  bstr bp;

  bp = spoil();
  return &fns[i];
}

int main(void)
{
  brow bq;

  spoiled.p = 0;
  spoiled.b[2] = 0x84;
  /* The table's address in a banked pointer keeps its bank: the bytes to compare with. */
  ref.p = fns;
  look.p = pick(0);
  if (!same() || (**pick(0))() != 1) return 1;
  ref.p += 1;
  look.p = pick(1);
  if (!same() || (**pick(1))() != 2) return 2;
  ref.p += 1;
  look.p = pick(2);
  if (!same() || (**pick(2))() != 3) return 3;
  bq = at(2);
  look.p = bq;
  if (!same() || (*bq)() != 3) return 4;
  return 0;
}
