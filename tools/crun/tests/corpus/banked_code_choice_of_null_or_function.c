/* a conditional between the null pointer and a function, either way round, stored in and
   called through a pointer to function; an element of a table of them chosen the same way */
int sq(int x) { return x * x; }
int neg(int x) { return -x; }
int (*table[2])(int) = { sq, neg };
int (*fp)(int);

int (*pick(int i))(int) { return i < 0 || i > 1 ? 0 : table[i]; }

int main() {
  int c = 0;
  fp = c ? 0 : sq;
  if (fp == 0 || fp(2) != 4) return 1;
  c = 1;
  fp = c ? sq : 0;
  if (fp == 0 || fp(3) != 9) return 2;
  fp = c ? 0 : sq;
  if (fp != 0) return 3;
  c = 0;
  fp = c ? neg : 0;
  if (fp != 0) return 4;
  fp = c < 0 ? 0 : table[c + 1];
  if (fp == 0 || fp(5) != -5) return 5;
  if (pick(2) != 0 || pick(0)(6) != 36) return 6;
  return 0;
}
