/* A table of function pointers kept as a member of a banked structure lies in the structure's bank: its name and an element's address go to a banked pointer to function pointers with that bank (assigned, in a block initializer, passed, returned, in a "?:" arm), and the functions are called through it (also for the member of an element of a banked table and through a banked structure pointer); sizeof of the member is its elements' size. */
typedef int (*getter)(void);
/* (A result of a banked pointer type is named by a typedef: "banked getter *f()" is a banked function.) */
typedef banked getter *gref;
int one(void) { return 1; }
int two(void) { return 2; }
int three(void) { return 3; }
struct box { int k; getter g[3]; char c; };
banked struct box bs;
banked struct box boxes[2];

int call_second(banked getter *t) { return t[1](); }

gref slot(int i)
{
  if (i == 0) return bs.g;
  return &bs.g[i];
}

int main(void)
{
  banked getter *bq;
  int i;

  bs.k = 7;
  bs.c = 'z';
  bs.g[0] = one;
  bs.g[1] = two;
  bs.g[2] = three;
  if (bs.k != 7 || bs.c != 'z') return 1;
  if (sizeof(bs.g) != 3 * sizeof(getter)) return 2;
  bq = bs.g;
  if (bq[1]() != 2 || (*bq)() != 1) return 3;
  bq = &bs.g[2];
  if ((*bq)() != 3) return 4;
  i = 1;
  bq = &bs.g[i];
  if ((*bq)() != 2 || bq[1]() != 3) return 5;
  {
    banked getter *lq = bs.g;
    if (lq[2]() != 3) return 6;
  }
  if (call_second(bs.g) != 2) return 7;
  if (call_second(&bs.g[1]) != 3) return 8;
  if ((*slot(0))() != 1 || (*slot(2))() != 3) return 9;
  bq = i ? &bs.g[i] : bs.g;
  if ((*bq)() != 2) return 10;
  bq = !i ? &bs.g[2] : bs.g;
  if ((*bq)() != 1) return 11;
  /* The member of an element of a banked table, and through a banked structure pointer. */
  {
    banked struct box *pb;

    boxes[1].g[0] = three;
    boxes[1].g[1] = one;
    pb = &boxes[i];
    bq = pb->g;
    if (bq[1]() != 1) return 12;
    bq = &pb->g[0];
    if ((*bq)() != 3) return 13;
    bq = boxes[i].g;
    if ((*bq)() != 3) return 14;
    bq = &boxes[i].g[1];
    if ((*bq)() != 1) return 15;
    if (sizeof(pb->g) != 3 * sizeof(getter)) return 16;
  }
  return 0;
}
