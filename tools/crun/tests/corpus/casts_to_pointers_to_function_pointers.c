/* A table of function pointers reached through a cast to a pointer to such pointers, written
   with a type name ("(op_fn *)") or written out ("(int (**)(int, int))"): the pointer steps by
   one function pointer and a call through what it points to follows the pointers' parameters. */
typedef int (*op_fn)(int, int);

int add(int a, int b) { return a + b; }
int mul(int a, int b) { return a * b; }
int sub(int a, int b) { return a - b; }

static const op_fn ops[2] = { add, mul };
op_fn more[3] = { sub, add, mul };

int main(void) {
  const op_fn *fp;
  int (**gp)(int, int);
  int r = 0;
  for (fp = (op_fn *)ops; fp < (op_fn *)ops + 2; fp++) r = r * 100 + (*fp)(3, 4);
  if (r != 712) return 1;
  r = 0;
  for (gp = (int (**)(int, int))ops; gp < (int (**)(int, int))ops + 2; gp++) r = r * 100 + (*gp)(5, 6);
  if (r != 1130) return 2;
  gp = (op_fn *)more + 1;
  if (gp[0](9, 4) != 13 || gp[1](9, 4) != 36) return 3;
  fp = (int (**)(int, int))more;
  if ((*fp)(9, 4) != 5) return 4;
  return 0;
}
