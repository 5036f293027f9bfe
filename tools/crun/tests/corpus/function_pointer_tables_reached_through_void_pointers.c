/* Tables of function pointers handed round as void pointers and cast back to a pointer to
   their pointers, by a type name ("(getter *)") or written out ("(int (**)(int))"): the pointer
   steps by one function pointer, is indexed, and has the size of a pointer to such pointers. */
typedef int (*getter)(void);

int one(void) { return 1; }
int two(void) { return 2; }
int inc(int v) { return v + 1; }
int dbl(int v) { return v * 2; }

getter tab[2];
int (*itab[2])(int);

int main(void)
{
  void *vp;
  getter *gp;
  int (**ip)(int);

  tab[0] = one;
  tab[1] = two;
  itab[0] = inc;
  itab[1] = dbl;
  vp = tab;
  gp = (getter *)vp;
  if ((*gp)() != 1) return 1;
  gp++;
  if ((*gp)() != 2) return 2;
  if (gp[-1]() != 1) return 3;
  if (sizeof(getter *) != sizeof gp) return 4;
  vp = itab;
  ip = (int (**)(int))vp;
  if ((*ip)(4) != 5) return 5;
  if (ip[1](4) != 8) return 6;
  ip++;
  if ((*ip)(3) != 6) return 7;
  if (sizeof(int (**)(int)) != sizeof ip) return 8;
  return 0;
}
