/* A structure's pointer to its own type steps by the structure's size. */
struct n {
  int v;
  struct n *next;
};

struct n nodes[3];
struct n *p;
int sum;

int main()
{
  nodes[0].v = 10;
  nodes[1].v = 11;
  nodes[2].v = 12;
  nodes[0].next = &nodes[0];
  p = &nodes[0];
  /* nodes[0].next points to nodes[0] itself, so adding 1 must land on nodes[1]. */
  p = p->next + 1;
  if (p != &nodes[1]) return 1;
  if (p->v != 11) return 2;
  p = &nodes[0];
  if (p->next[1].v != 11) return 3;
  if (p->next[2].v != 12) return 4;
  p = p->next;
  p++;
  if (p->v != 11) return 5;
  nodes[0].next = &nodes[1];
  nodes[1].next = &nodes[2];
  nodes[2].next = &nodes[0];
  sum = 0;
  p = &nodes[0];
  /* The links now form a ring, so the test comes after the step; tested first, it would stop at
     once. The sum is 10 + 11 + 12 = 33. */
  do {
    sum = sum + p->v;
    p = p->next;
  } while (p != &nodes[0]);
  if (sum != 33) return 6;
  return 0;
}
