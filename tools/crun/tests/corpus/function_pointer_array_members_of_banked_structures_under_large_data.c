/* parser options: -md */
/* Under large data a plain pointer to function pointers has three bytes: the table of function pointers kept as a member of a banked structure goes to it with the structure's bank (its name, an element's address, in a block initializer), and the functions are called through it. */
typedef int (*getter)(void);
int one(void) { return 1; }
int two(void) { return 2; }
struct box { int k; getter g[2]; };
banked struct box bs;

int main(void)
{
  int (**fpp)(void);
  int i;

  bs.k = 5;
  bs.g[0] = one;
  bs.g[1] = two;
  fpp = bs.g;
  if (fpp[1]() != 2 || (*fpp)() != 1) return 1;
  fpp = &bs.g[1];
  if ((*fpp)() != 2) return 2;
  i = 0;
  fpp = &bs.g[i];
  if ((*fpp)() != 1) return 3;
  {
    getter *q = bs.g;
    if (q[1]() != 2) return 4;
  }
  if (bs.k != 5) return 5;
  return 0;
}
