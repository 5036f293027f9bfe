/* A local table of banked function pointers (a type name of them) and a pointer walking it:
   the pointer is set from a choice whose first arm is an element's address of the table, which
   lies on the stack, and from choices with the table's name and a step of it, either way round. */
typedef banked int (*handler)(int);

banked int sq(int v) { return v * v; }
banked int dbl(int v) { return v + v; }
banked int neg(int v) { return -v; }

int main()
{
  handler loc[3];
  handler *slot = &loc[0];
  int k = 1;

  loc[0] = dbl;
  loc[1] = sq;
  loc[2] = neg;
  slot = k ? &loc[1] : slot;
  if ((*slot)(3) != 9) return 1;
  slot = !k ? &loc[0] : slot + 1;
  if ((*slot)(3) != -3) return 2;
  slot = k ? loc : slot;
  if (slot[1](4) != 16) return 3;
  slot = k ? loc + 2 : slot;
  if (slot[0](5) != -5) return 4;
  slot = k ? slot : &loc[1];
  if (slot[-1](6) != 36) return 5;
  return 0;
}
