/* A parameter of a pointer to banked structure pointers named by a type name. */
struct node { int v; int w; };
typedef banked struct node *ref;
banked struct node pool[3];

int sum(ref *r, int n)
{
  int s = 0;
  while (n-- > 0) { s += (*r)->v; r++; }
  return s;
}

int main()
{
  ref refs[3];
  int i;
  for (i = 0; i < 3; i++) { pool[i].v = i + 1; refs[i] = &pool[i]; }
  if (sum(refs, 3) != 6) return 1;
  return 0;
}
