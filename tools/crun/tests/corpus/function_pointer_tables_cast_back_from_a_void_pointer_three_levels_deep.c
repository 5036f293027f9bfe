/* Tables of function-pointer tables kept in a void pointer and cast back to pointers to
   pointers to function pointers, written out and through type names; the sizes of those
   types agree with the pointers declared. */
typedef banked int (*handler)(int);
typedef long (*lfun)(int);
char text[] = "hello";
int inc(int v) { return v + 1; }
int dbl(int v) { return v * 2; }
long big(int v) { return v * 100000L; }
char *at(int k) { return &text[k]; }
int main() {
  int (*t1[2])(int);
  int (**t2[2])(int);
  handler h1[2];
  handler *h2[2];
  long (*l1[2])(int);
  long (**l2[1])(int);
  char *(*c1[2])(int);
  char *(**c2[1])(int);
  void *vp;
  int (***p)(int);
  handler **hp;
  lfun **lp;
  char *(***cp)(int);
  t1[0] = dbl;
  t1[1] = inc;
  t2[0] = t1;
  t2[1] = t1 + 1;
  vp = t2;
  p = (int (***)(int))vp;
  if ((*p)[1](1) != 2) return 1;
  if (p[1][0](5) != 6) return 2;
  if ((**p)(4) != 8) return 3;
  if (((int (***)(int))vp)[0][1](7) != 8) return 4;
  h1[0] = dbl;
  h1[1] = inc;
  h2[0] = h1;
  vp = h2;
  hp = (handler **)vp;
  if ((*hp)[1](1) != 2) return 5;
  if (hp[0][0](3) != 6) return 6;
  l1[1] = big;
  l2[0] = l1;
  vp = l2;
  lp = (lfun **)vp;
  if ((*lp)[1](3) != 300000L) return 7;
  if (((long (***)(int))vp)[0][1](2) != 200000L) return 8;
  c1[1] = at;
  c2[0] = c1;
  vp = c2;
  cp = (char *(***)(int))vp;
  if (*(*cp)[1](1) != 'e') return 9;
  if (*((char *(***)(int))vp)[0][1](4) != 'o') return 10;
  if (sizeof(int (***)(int)) != sizeof(p)) return 11;
  if (sizeof(handler **) != sizeof(hp)) return 12;
  if (sizeof(lfun **) != sizeof(lp)) return 13;
  if (sizeof(handler *) != sizeof(h2[0])) return 14;
  if (sizeof(long (***)(int)) != sizeof(lp)) return 15;
  return 0;
}
