/* A pointer to a function returning a structure pointer is a code pointer of one size wherever
   it is kept: a file-level object, a local, a table, a member and a parameter hand it to each
   other and call through it. */
struct item { int v; char tag; };
struct item things[3];

struct item *nth(int k) { return &things[k]; }

struct item *(*sr)(int);
struct holder { char c; struct item *(*m)(int); } hh;

int use(struct item *(*f)(int)) { return f(2)->v; }

int main()
{
  struct item *(*loc)(int);
  struct item *(*tab[2])(int);
  things[2].v = 42;
  sr = nth;
  hh.m = sr;
  loc = hh.m;
  tab[1] = loc;
  sr = tab[1];
  if (sr(2)->v != 42) return 1;
  if (hh.m(2)->v != 42) return 2;
  if (use(sr) != 42) return 3;
  if (use(hh.m) != 42) return 4;
  if (sizeof(sr) != sizeof(hh.m)) return 5;
  if (sizeof(sr) != sizeof(struct item *(*)(int))) return 6;
  if (sizeof(tab) != 2 * sizeof(loc)) return 7;
  return 0;
}
