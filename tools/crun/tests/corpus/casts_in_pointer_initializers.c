/* Casts in the values of pointer objects: a table of function pointers at file level, and data
   and function pointers at file level, as locals and as static locals, each given its value
   through a cast to its own type. */
typedef int (*any_fn)(void);

int get(void) { return 7; }
int next(int v) { return v + 1; }

char buf[4];
int x;

any_fn table[2] = { (any_fn)get, 0 };
void *vp = (void *)buf;
char *cp = (char *)&x;
banked char *bp = (banked char *)buf;
int (*f)(int) = (int (*)(int))next;

int main(void)
{
  void *lvp = (void *)buf;
  char *lcp = (char *)&x;
  banked char *lbp = (banked char *)buf;
  int (*lf)(int) = (int (*)(int))next;
  any_fn ltable[2] = { (any_fn)get, 0 };
  static void *svp = (void *)buf;
  static char *scp = (char *)&x;
  static banked char *sbp = (banked char *)buf;
  static int (*sf)(int) = (int (*)(int))next;
  static any_fn stable[2] = { (any_fn)get, 0 };

  buf[1] = 5;
  x = 0x0102;
  if (table[0]() != 7 || table[1] != 0) return 1;
  if (((char *)vp)[1] != 5) return 2;
  if (*cp != 2) return 3;
  if (bp[1] != 5) return 4;
  if (f(3) != 4) return 5;
  if (((char *)lvp)[1] != 5) return 6;
  if (*lcp != 2) return 7;
  if (lbp[1] != 5) return 8;
  if (lf(3) != 4) return 9;
  if (ltable[0]() != 7 || ltable[1] != 0) return 10;
  if (((char *)svp)[1] != 5) return 11;
  if (*scp != 2) return 12;
  if (sbp[1] != 5) return 13;
  if (sf(3) != 4) return 14;
  if (stable[0]() != 7 || stable[1] != 0) return 15;
  return 0;
}
