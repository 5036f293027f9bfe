/* Where code is not banked a pointer to function declared banked holds three bytes, the
   function's address and its bank byte: assigned, kept in a local or a member, passed to a
   parameter of that kind and called through, it reaches a banked function; a function in
   common memory goes to it with the common bank. */
int inc(int v) { return v + 1; }
banked int sq(int v) { return v * v; }
banked int twice(int v) { return v + v; }
banked int (*bf)(int);
struct op { int k; banked int (*f)(int); char c; };
struct op ops;

int apply(banked int (*f)(int), int v) { return f(v); }

int main()
{
  banked int (*lf)(int);
  struct op lo;
  bf = sq;
  if (bf(4) != 16) return 1;
  lf = twice;
  if (lf(5) != 10) return 3;
  lf = bf;
  if (lf(3) != 9) return 4;
  ops.k = 7;
  ops.c = 'q';
  ops.f = twice;
  if (ops.f(6) != 12 || ops.k != 7 || ops.c != 'q') return 5;
  lo.k = 8;
  lo.c = 'r';
  lo.f = sq;
  if (lo.f(2) != 4 || lo.k != 8 || lo.c != 'r') return 6;
  if (apply(sq, 7) != 49) return 7;
  if (apply(bf, 6) != 36) return 8;
  if (apply(lf, 1) != 1) return 9;
  if ((*bf)(3) != 9) return 10;
  bf = inc;
  if (bf(3) != 4) return 11;
  if (apply(inc, 4) != 5) return 12;
  return 0;
}
