/* A file-level object declared more than once is one object, initialised if a declaration is. */
int x, x = 3;
int count;
int count;
int y;
int y = 9;
int tbl[3];
int tbl[3] = {4, 5, 6};
static int s;
static int s = 2;
int z = 11;
int z;
extern int z;

int bump()
{
  extern int count;
  count = count + 1;
  return count;
}

int main()
{
  if (x != 3) return 1;
  count = 0;
  if (bump() != 1) return 2;
  if (count != 1) return 3;
  if (y != 9) return 4;
  if (tbl[0] != 4 || tbl[2] != 6) return 5;
  if (s != 2) return 6;
  if (z != 11) return 7;
  return 0;
}
