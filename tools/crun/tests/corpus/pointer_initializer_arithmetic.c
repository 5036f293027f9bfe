/* Static pointers initialised with an array and + or -: the offset counts elements. */
char b[3];
char *p = 1 + b;
char *q = b - 1 + 2;
int x[3];
int *r = x + 1;
int *e[2] = {x + 1, 2 + x};
int m[2][3];
int *row = m[1];

int main()
{
  b[0] = 10;
  b[1] = 11;
  b[2] = 12;
  x[0] = 20;
  x[1] = 21;
  x[2] = 22;
  m[1][0] = 30;
  if (*p != 11) return 1;
  if (*q != 11) return 2;
  if (*r != 21) return 3;
  if (*e[0] != 21) return 4;
  if (*e[1] != 22) return 5;
  if (p != &b[1]) return 6;
  if (*row != 30) return 7;
  return 0;
}
