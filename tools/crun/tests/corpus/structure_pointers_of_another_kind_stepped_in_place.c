/* Structure pointers of another kind than the pointer reaching them, stepped in place. */
struct node { int v; int w; };
struct node nodes[4];

int main()
{
  struct node *tab[3];
  banked struct node **bpp;
  struct node *q;
  int i;
  for (i = 0; i < 4; i++) nodes[i].v = i + 1;
  for (i = 0; i < 3; i++) tab[i] = &nodes[i];
  bpp = tab;
  bpp[1]++;
  if (tab[1] != &nodes[2]) return 1;
  q = bpp[0]++;
  if (q != &nodes[0] || tab[0] != &nodes[1]) return 2;
  q = ++bpp[2];
  if (q != &nodes[3] || tab[2]->v != 4) return 3;
  if (tab[1]->v != 3) return 4;
  return 0;
}
