/* Tables of banked function pointers written with the word behind the star, at file level, on
   the frame and as a structure member, filled with banked functions and called through; they
   hold what a table of the type name holds, and the next declarator stays a plain pointer. */
typedef banked int (*handler)(int);

banked int sq(int v) { return v * v; }
banked int dbl(int v) { return v + v; }
int inc(int v) { return v + 1; }

int (* banked sk[2])(int);

struct box {
  int n;
  int (* banked ops[2])(int);
};
struct box bx;

int main()
{
  int (* banked loc[2])(int), (*plain)(int);
  handler h[2];

  sk[0] = dbl;
  sk[1] = sq;
  loc[0] = sq;
  loc[1] = dbl;
  bx.ops[0] = dbl;
  bx.ops[1] = sq;
  plain = inc;
  h[0] = sk[1];
  h[1] = loc[1];
  if (sizeof(sk) != sizeof(h)) return 1;
  if (sizeof(loc[0]) != sizeof(handler)) return 2;
  if (sizeof(plain) != sizeof(int (*)(int))) return 3;
  if (sk[1](5) != 25) return 4;
  if (loc[1](5) != 10) return 5;
  if (bx.ops[1](4) != 16) return 6;
  if (h[0](2) != 4) return 7;
  if (h[1](7) != 14) return 8;
  if (bx.ops[0](bx.ops[1](2)) != 8) return 9;
  if (plain(sk[0](3)) != 7) return 10;
  return 0;
}
