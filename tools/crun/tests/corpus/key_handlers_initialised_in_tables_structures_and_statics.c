/* Key handlers written into their tables where the tables are defined: a table of the banked
   handler type, a structure holding one banked and one plain handler, a single banked pointer
   and a static one inside a function. */
typedef banked int (*handler)(int);

banked int twice(int v) { return v * 2; }
banked int square(int v) { return v * v; }
int next(int v) { return v + 1; }

handler keys[3] = { twice, next, square };
int (* banked fallback)(int) = square;

struct binding {
  char key;
  handler on_press;
  int (*on_release)(int);
};

struct binding bindings[2] = { { 'a', twice, next }, { 'b', square, next } };

int press(char key, int v)
{
  int i;
  for (i = 0; i < 2; i++)
    if (bindings[i].key == key) return bindings[i].on_press(v) + bindings[i].on_release(v);
  return fallback(v);
}

int main(void)
{
  static handler repeat = twice;
  int total = 0;
  int i;
  for (i = 0; i < 3; i++) total += keys[i](i + 2);
  if (total != 4 + 4 + 16) return 1;
  if (press('a', 5) != 10 + 6) return 2;
  if (press('b', 3) != 9 + 4) return 3;
  if (press('z', 7) != 49) return 4;
  if (repeat(repeat(3)) != 12) return 5;
  repeat = square;
  return repeat(4) != 16;
}
