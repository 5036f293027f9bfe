/* A banked pointer to plain structure pointers: steps over the model's plain pointers. */
struct node { int v; int w; };
struct node nodes[4];
struct node *tab[4];

int main()
{
  banked struct node **bpp;
  struct node *q;
  int i;
  for (i = 0; i < 4; i++) { nodes[i].v = i + 1; tab[i] = &nodes[i]; }
  bpp = tab;
  if (bpp[2]->v != 3) return 1;
  if (sizeof(*bpp) != sizeof(struct node *)) return 2;
  bpp++;
  if ((*bpp)->v != 2) return 3;
  q = bpp[2];
  if (q->v != 4) return 4;
  bpp[0] = &nodes[3];
  if (tab[1] != &nodes[3]) return 5;
  return 0;
}
