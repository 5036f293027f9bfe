/* A pointer to function pointers stepped over its table, subtracted from it and compared with it and an element address. */
int add(int a, int b) { return a + b; }
int sub(int a, int b) { return a - b; }
int (*ops[2])(int, int) = { add, sub };
int (**cursor)(int, int);
int main()
{
  int n;
  cursor = ops;
  cursor = cursor + 1;
  n = cursor - ops;
  if (n != 1) return 1;
  if (ops - cursor != -1) return 2;
  if ((*cursor)(5, 3) != 2) return 3;
  if (cursor == ops) return 4;
  if (cursor != &ops[1]) return 5;
  return 0;
}
