/* parser options: -i */
/* Bit fields of an internal structure. */
struct flags {
  unsigned a : 3;
  unsigned b : 5;
  unsigned c : 4;
};
struct flags f;

int main() {
  f.a = 5;
  f.b = 17;
  f.c = 9;
  if (f.a != 5) return 1;
  if (f.b != 17) return 2;
  if (f.c != 9) return 3;
  return 0;
}
