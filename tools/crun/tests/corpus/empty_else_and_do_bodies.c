/* An empty statement after else or do is the body of that else or do. */
int x, y, n;

int main()
{
  x = 3;
  y = 1;
  n = 0;
  while (x) if (y) x--; else ;
  n++;
  if (n != 1) return 1;
  if (x != 0) return 2;

  y = 1;
  n = 0;
  while (y) { if (x) if (y) x = 1; else ; y = 0; n++; }
  if (n != 1 || y != 0) return 3;

  x = 0;
  n = 0;
  do ; while (x);
  n = 4;
  if (n != 4) return 4;

  y = 0;
  if (y) y = 5; else ;
  if (y != 0) return 5;
  return 0;
}
