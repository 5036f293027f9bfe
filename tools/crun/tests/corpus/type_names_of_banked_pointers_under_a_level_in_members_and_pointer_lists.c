/* Type names of banked pointers under a level: in a member and a pointer to function's list. */
typedef banked char *bstr;
struct node { int v; int w; };
typedef banked struct node *ref;
banked char b0[4];
banked struct node pool[2];
struct holder { bstr *names; ref *refs; int k; };

int first(bstr *p, int i) { return p[i][1]; }
int second(ref *r) { return r[1]->v; }

int main()
{
  int (*f)(bstr *, int);
  int (*g)(ref *);
  bstr loc[2];
  ref rl[2];
  struct holder h;
  b0[1] = 9;
  pool[1].v = 12;
  loc[0] = b0; loc[1] = b0;
  rl[0] = &pool[0]; rl[1] = &pool[1];
  h.names = loc; h.refs = rl; h.k = 3;
  f = first; g = second;
  if (f(loc, 1) != 9) return 1;
  if (g(rl) != 12) return 2;
  if (h.names[1][1] != 9) return 3;
  if (h.refs[1]->v != 12) return 4;
  if (sizeof(h.names) != sizeof(char *)) return 5;
  if (h.k != 3) return 6;
  return 0;
}
