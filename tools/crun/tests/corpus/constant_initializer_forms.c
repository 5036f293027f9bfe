/* Constant initializers with elements, members, casts and comparisons. */
int tbl[4];
int *ip = &tbl[2];
struct st {
  int a;
  char b;
  int am[3];
} s;
char *cp = &s.b;
int x;
/* The entries are the address of an array element inside a structure, a cast address and a null
   pointer; main sets s.am[2] and x, then reads them back through v. */
int *v[3] = {&s.am[2], (int *)&x, (int *)0};
int c[4] = {1 == 2, 1 != 2, 3 < 4, 2 && 0};
char *hp = (char *)0x1000;
char bb[4];
/* With a 2-byte int this is &bb[2], which the last check in main relies on. */
char *bp = bb + sizeof(int);

int main()
{
  tbl[2] = 5;
  if (*ip != 5) return 1;
  s.b = 7;
  if (*cp != 7) return 2;
  s.am[2] = 9;
  if (*v[0] != 9) return 3;
  x = 4;
  if (*v[1] != 4) return 4;
  if (v[2] != v[2] - 0 || v[0] == v[2]) return 5;
  if (c[0] != 0 || c[1] != 1 || c[2] != 1 || c[3] != 0) return 6;
  if (hp - bb == 0) return 7;
  bb[2] = 3;
  if (*bp != 3) return 8;
  if (bp != &bb[2]) return 9;
  return 0;
}
