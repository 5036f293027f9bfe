/* A type name of a banked structure pointer with a level above it: a plain pointer to them. */
struct node { int v; int w; };
typedef banked struct node *ref;
banked struct node pool[3];

int main()
{
  ref refs[3];
  ref *x, y;
  ref one;
  int i;
  for (i = 0; i < 3; i++) { pool[i].v = i + 1; refs[i] = &pool[i]; }
  x = refs;
  if (x[2]->v != 3) return 1;
  x++;
  if ((*x)->v != 2) return 2;
  if (sizeof(*x) != sizeof(ref)) return 3;
  one = x[1];
  if (one->v != 3) return 4;
  if (sizeof(x) != sizeof(char *)) return 5;
  x[0] = &pool[0];
  if (refs[1] != &pool[0]) return 6;
  y = *x;
  if (y->v != 1) return 7;
  if (sizeof(y) != sizeof(ref)) return 8;
  return 0;
}
