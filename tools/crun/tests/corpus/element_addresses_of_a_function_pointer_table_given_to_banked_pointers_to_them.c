/* The address of an element of a table of function pointers ("&fns[2]", "&fns[i]") assigned to a banked pointer to function pointers and passed to a parameter of that kind: it gets the bank byte of the table, not what was left in the high byte of the value, as the table stepped by an integer does. */
typedef banked char *bstr;
typedef banked int (**bfpp)(void);
union bytes { bstr p; unsigned char b[3]; };
union bytes spoiled;
int one(void) { return 1; }
int two(void) { return 2; }
int three(void) { return 3; }
int (*fns[3])(void) = { one, two, three };
bfpp bq;
union fb { bfpp p; unsigned char b[3]; } look, ref;

/* Leaves a pointer with a bank byte no bank has in the high byte of the value. */
bstr spoil(void) { return spoiled.p; }
int same(void) { return look.b[0] == ref.b[0] && look.b[1] == ref.b[1] && look.b[2] == ref.b[2]; }
int take(banked int (**f)(void)) { look.p = f; return (*f)(); }

int main(void)
{
  bstr bp;
  int i;

  spoiled.p = 0;
  spoiled.b[2] = 0x84;
  /* The table's address stepped in a banked pointer keeps its bank: the bytes to compare with. */
  ref.p = fns;
  ref.p += 2;
  i = 2;
  bp = spoil();
  bq = &fns[2];
  look.p = bq;
  if (!same() || (*bq)() != 3) return 1;
  bp = spoil();
  bq = &fns[i];
  look.p = bq;
  if (!same() || (*bq)() != 3) return 2;
  bp = spoil();
  if (take(&fns[2]) != 3 || !same()) return 3;
  bp = spoil();
  if (take(&fns[i]) != 3 || !same()) return 4;
  bp = spoil();
  if (take(fns + 2) != 3 || !same()) return 5;
  bp = spoil();
  {
    bfpp lq = &fns[2];
    look.p = lq;
    if (!same() || (*lq)() != 3) return 6;
  }
  bp = spoil();
  bq = i ? &fns[i] : fns;
  look.p = bq;
  if (!same() || (*bq)() != 3) return 7;
  return 0;
}
