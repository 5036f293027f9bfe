/* Pointers to functions returning structure pointers, and pointers to tables of them, cast
   from a void pointer and called through, and their sizes. */
struct item { int v; char tag; };
struct item things[3];
struct item *nth(int k) { return &things[k]; }
typedef struct item *(*maker)(int);
int main() {
  struct item *(*row[2])(int);
  struct item *(**tab[1])(int);
  void *vp;
  struct item *(*f)(int);
  struct item *(**q)(int);
  struct item *(***r)(int);
  maker **mp;
  things[2].v = 42;
  things[1].tag = 7;
  row[1] = nth;
  tab[0] = row;
  f = (struct item *(*)(int))nth;
  if (f(2)->v != 42) return 1;
  vp = row;
  q = (struct item *(**)(int))vp;
  if (q[1](2)->v != 42) return 2;
  if (((struct item *(**)(int))vp)[1](1)->tag != 7) return 3;
  vp = tab;
  r = (struct item *(***)(int))vp;
  if ((*r)[1](2)->v != 42) return 4;
  if (((struct item *(***)(int))vp)[0][1](1)->tag != 7) return 5;
  mp = (maker **)vp;
  if (mp[0][1](2)->v != 42) return 6;
  if (sizeof(struct item *(**)(int)) != sizeof(q)) return 7;
  if (sizeof(struct item *(***)(int)) != sizeof(r)) return 8;
  if (sizeof(maker **) != sizeof(mp)) return 9;
  return 0;
}
