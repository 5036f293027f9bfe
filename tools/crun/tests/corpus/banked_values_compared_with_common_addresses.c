/* A three-byte pointer value that is no pointer object of its own (a call's result, a pointer
   stepped, what a pointer to pointers points to, a member, an element, a choice) compared with
   or less the address of an object in common memory loaded as two bytes: the address takes
   the common bank byte, so a value holding the same two address bytes with another bank byte
   is another pointer, on either side of the operator and wherever the compare stands. */
typedef banked char *bstr;

union bytes {
  bstr p;
  unsigned char b[sizeof(bstr)];
};

union bytes same;
union bytes other;
struct holder {
  int k;
  bstr bp;
} s;
bstr tab[3];

bstr get(void) { return same.p; }
bstr get_other(void) { return other.p; }

int main()
{
  char a[4];
  int i;
  int k;
  int eq;
  int moved;
  bstr bp;
  banked bstr *pp;

  same.p = &a[1];
  other.p = &a[1];
  /* The bank byte follows the two address bytes: another bank, the same address. (Where a
     pointer holds no bank byte the twin stays the same pointer.) */
  moved = 0;
  if (sizeof(bstr) == 3) {
    other.b[2] ^= 1;
    moved = 1;
  }
  i = 1;

  /* A call's result. */
  if (get() != &a[1]) return 1;
  if (&a[1] != get()) return 2;
  if ((get_other() == &a[1]) == moved) return 3;
  if ((&a[1] != get_other()) != moved) return 4;
  if (get() - &a[0] != 1) return 5;
  if (&a[3] - get() != 2) return 6;
  if (get() < &a[1] || &a[2] <= get()) return 7;

  /* A pointer stepped. */
  bp = get_other();
  if ((bp + 1 == &a[2]) == moved) return 8;
  if ((&a[2] == bp + 1) == moved) return 9;
  bp = get();
  if (bp + 1 != a + 2) return 10;
  if (bp + 2 - &a[1] != 2) return 11;

  /* What a pointer to pointers points to. */
  tab[0] = get();
  tab[1] = get_other();
  pp = tab;
  if (*pp != &a[1]) return 12;
  if ((pp[1] == &a[1]) == moved) return 13;
  ++pp;
  if ((&a[1] == *pp) == moved) return 14;

  /* A member and an element. */
  s.bp = get_other();
  if ((s.bp == &a[1]) == moved) return 15;
  if ((&a[1] != s.bp) != moved) return 16;
  if ((tab[i] == &a[1]) == moved) return 17;
  if (&a[1] != tab[i - 1]) return 18;

  /* A choice. */
  if (((i ? get_other() : get()) == &a[1]) == moved) return 19;
  if ((i ? get() : get_other()) != &a[1]) return 20;

  /* As values, and in the conditions of a loop, "?:", "&&" and "||". */
  eq = get_other() == &a[1];
  if (eq == moved) return 21;
  eq = &a[1] == get();
  if (eq != 1) return 22;
  k = 0;
  while (get_other() == &a[1] && k < 3) k++;
  if (k != (moved ? 0 : 3)) return 23;
  k = s.bp == &a[1] ? 10 : 20;
  if (k != (moved ? 20 : 10)) return 24;
  if (get() == &a[1] && tab[1] != &a[1]) k = 30;
  else k = 40;
  if (k != (moved ? 30 : 40)) return 25;
  if (get() != &a[1] || s.bp == &a[1]) k = 50;
  else k = 60;
  if (k != (moved ? 60 : 50)) return 26;
  return 0;
}
