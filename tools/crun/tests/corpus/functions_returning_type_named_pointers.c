/* Functions whose return type is a type name: a pointer to function, and pointers to a
   row and to a function pointer written with a type name. */
typedef int (*binop)(int, int);
typedef int row4[4];

static int add(int a, int b) { return a + b; }
static int sub(int a, int b) { return a - b; }

binop lookup(char c) {
  if (c == '+') return add;
  return sub;
}

static row4 grid[3];

row4 *get_row(int i) { return &grid[i]; }

static binop table[2];

binop *slot(int i);

binop *slot(int i) { return &table[i]; }

int main(void) {
  binop f;
  row4 *r;
  f = lookup('+');
  if (f(40, 2) != 42) return 1;
  if (lookup('-')(40, 2) != 38) return 2;
  grid[2][3] = 7;
  r = get_row(2);
  if ((*r)[3] != 7) return 3;
  if (get_row(1) != &grid[1]) return 4;
  (*get_row(0))[1] = 5;
  if (grid[0][1] != 5) return 5;
  *slot(1) = sub;
  if ((*slot(1))(9, 4) != 5) return 6;
  return 0;
}
