/* sizeof of the type name of a pointer to functions ("int (*)(int)", through a typedef as
   well) is the size of such a pointer object, and so is that of a pointer to them (a data
   pointer, banked where code is banked, as the pointers it reaches lie in a bank there):
   in code, dimensions, initializers and case labels */
typedef int (*op)(int);
op held;
int (**reach)(int);
int n = sizeof(int (*)(int));
char buf[sizeof(op) * 2];
int main()
{
  int k = sizeof(op) + sizeof(void (*)(void));
  int d = sizeof reach * 2;
  switch (d) { case sizeof(int (**)(int)) * 2: break; default: return 2; }
  return n == sizeof held && sizeof buf == 2 * sizeof held && k == 2 * sizeof held ? 0 : 1;
}
