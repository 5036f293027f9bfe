/* An else after an inner if-else belongs to the outer if. */
int a, b, x;

int pick(int p, int q)
{
  if (p) if (q) x = 1; else x = 2; else x = 3;
  return x;
}

int main()
{
  if (pick(1, 1) != 1) return 1;
  if (pick(1, 0) != 2) return 2;
  if (pick(0, 1) != 3) return 3;
  if (pick(0, 0) != 3) return 4;
  a = 1;
  b = 0;
  x = 0;
  if (a)
    while (b) x = 9;
  else
    x = 4;
  if (x != 0) return 5;
  a = 0;
  if (a)
    if (b)
      x = 1;
    else
      x = 2;
  else
    x = 6;
  if (x != 6) return 6;
  return 0;
}
