/* A table of function pointers declared banked holds three-byte code pointers wherever the
   code lies: written by its initializer, filled by assignments, indexed by constants and by
   variables, and called through. */
int inc(int v) { return v + 1; }
int dbl(int v) { return v * 2; }
banked int sq(int v) { return v * v; }
banked int (*bfa[3])(int) = { inc, dbl, sq };
banked int (*bfb[2])(int);

int main()
{
  int i;
  if (bfa[1](5) != 10) return 1;
  if (bfa[0](5) != 6) return 2;
  if (bfa[2](5) != 25) return 3;
  for (i = 0; i < 3; i++)
    if (bfa[i](3) != (i == 0 ? 4 : i == 1 ? 6 : 9)) return 4 + i;
  bfb[0] = dbl;
  bfb[1] = sq;
  if (bfb[1](4) != 16 || bfb[0](4) != 8) return 8;
  bfb[0] = bfa[2];
  if (bfb[0](2) != 4) return 9;
  i = 1;
  bfb[i] = bfa[i - 1];
  if (bfb[1](7) != 8) return 10;
  return 0;
}
