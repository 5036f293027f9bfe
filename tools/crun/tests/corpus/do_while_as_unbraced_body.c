/* A do statement as the unbraced body of if, else, while and for ends that statement too. */
int a, b, x, y, n, i;

int main()
{
  a = 0;
  b = 0;
  if (a) do x++; while (b);
  y = 7;
  if (y != 7) return 1;
  if (x != 0) return 2;

  a = 3;
  n = 0;
  while (a) do a--; while (0);
  n++;
  if (n != 1) return 3;

  a = 1;
  y = 0;
  if (a) do { x++; } while (b);
  else y = 1;
  if (x != 1 || y != 0) return 4;

  x = 0;
  do do x++; while (x < 3); while (x < 5);
  if (x != 5) return 5;

  n = 0;
  for (i = 0; i < 2; i++) do n++; while (0);
  n += 10;
  if (n != 12) return 6;

  a = 0;
  if (a) do x = 20; while (0); else do x = 30; while (0);
  if (x != 30) return 7;
  return 0;
}
