/* sizeof of the type name of a pointer to functions ("int (*)(int)", through a typedef as
   well) is a pointer's size: in code, dimensions, initializers and case labels (a pointer is
   2 bytes in the dialect) */
typedef int (*op)(int);
int n = sizeof(int (*)(int));
char buf[sizeof(op) * 2];
int main()
{
  int k = sizeof(op) + sizeof(void (*)(void));
  switch (k) { case sizeof(int (**)(int)) * 2: break; default: return 2; }
  return n == 2 && sizeof buf == 4 && k == 4 ? 0 : 1;
}
