/* A near pointer to structure pointers (three-byte where data is banked). */
struct s { int v; int w; };
struct s objs[3];

int main()
{
  near struct s **np;
  struct s *tab[3];
  struct s *q;
  int i;
  for (i = 0; i < 3; i++) { objs[i].v = 5 + i; tab[i] = &objs[i]; }
  np = tab;
  if (np[2]->v != 7) return 1;
  if (sizeof(*np) != sizeof(struct s *)) return 2;
  np++;
  if ((*np)->v != 6) return 3;
  q = np[1];
  if (q->v != 7) return 4;
  np[0] = &objs[0];
  if (tab[1] != &objs[0]) return 5;
  return 0;
}
