/* An old-style parameter declared as a pointer to a structure. */
struct s {
  int a;
  int b;
};

struct s pair[2];

int second(p)
struct s *p;
{
  return p->b;
}

int pick(q, i)
struct s *q;
int i;
{
  return q[i].a;
}

int main()
{
  pair[0].a = 1;
  pair[0].b = 2;
  pair[1].a = 3;
  pair[1].b = 4;
  if (second(&pair[0]) != 2) return 1;
  if (second(&pair[1]) != 4) return 2;
  if (pick(pair, 1) != 3) return 3;
  return 0;
}
