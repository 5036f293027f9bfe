/* Pointers four and five levels above a function (a pointer to a table of pointers to tables of
   function pointers, and one more), tables of them, a parameter, a static local and a function's
   result: read through with stars, indexed, stepped, compared and called at the bottom. */
int inc(int v) { return v + 1; }
int dbl(int v) { return v * 2; }

int (*ops[2])(int);
int (**rows[2])(int);
int (***pages[2])(int);
int (****books[1])(int);
int (****shelf)(int);

int first(int (****p)(int), int v) { return (***p)(v); }
int pick(int (***t[])(int), int k, int v) { return t[k][0][0](v); }
int (****page(int k))(int);

int main(void)
{
  int (****p)(int);
  int (*****q)(int);
  static int (****kept)(int);

  ops[0] = dbl;
  ops[1] = inc;
  rows[0] = ops;
  rows[1] = ops + 1;
  pages[0] = rows;
  pages[1] = &rows[1];
  books[0] = pages;
  p = pages;
  if ((**p)[1](1) != 2) return 1;
  if (p[1][0][0](5) != 6) return 2;
  if ((***p)(3) != 6) return 3;
  if (p[0][1][0](3) != 4) return 4;
  if ((*p)[1][0](3) != 4) return 5;
  p++;
  if ((***p)(3) != 4) return 6;
  if (p != &pages[1]) return 7;
  if ((***pages)(4) != 8) return 8;
  if (pages[0][1][0](4) != 5) return 9;
  q = books;
  if ((****q)(6) != 12) return 10;
  if ((***q)[1](6) != 7) return 11;
  if (q[0][1][0][0](7) != 8) return 12;
  if ((****books[0])(2) != 4) return 13;
  shelf = &pages[0];
  if (shelf[0][1][0](2) != 3) return 14;
  kept = shelf;
  if ((***kept)(9) != 18) return 15;
  if (first(pages + 1, 9) != 10) return 16;
  if (pick(pages, 1, 5) != 6) return 17;
  if (pick(pages, 0, 5) != 10) return 18;
  if (sizeof books != sizeof p) return 19;
  if (page(1)[0][0][0](8) != 9) return 20;
  if ((***page(0))(8) != 16) return 21;
  if ((*page(0))[1][0](3) != 4) return 22;
  return 0;
}

int (****page(int k))(int) { return &pages[k]; }
