/* A static local hides a global, a parameter or an outer local of the same name. */
int n = 5;

int counter()
{
  static int n = 0;
  n = n + 1;
  return n;
}

int add(int n)
{
  {
    static int n = 0;
    n = n + 10;
    return n;
  }
}

int outer_local()
{
  int n;
  n = 100;
  {
    static int n = 0;
    n = n + 1;
    if (n > 2) return 0;
  }
  return n;
}

int inner_local()
{
  static int n = 40;
  {
    int n;
    n = 1;
  }
  n = n + 2;
  return n;
}

int main()
{
  if (counter() != 1) return 1;
  if (counter() != 2) return 2;
  if (n != 5) return 3;
  if (add(3) != 10) return 4;
  if (add(3) != 20) return 5;
  if (outer_local() != 100) return 6;
  if (outer_local() != 100) return 7;
  if (inner_local() != 42) return 8;
  if (inner_local() != 44) return 9;
  if (n != 5) return 10;
  return 0;
}
