/* parser options: -mc */
/* Under the large code model a function pointer is three bytes. A call through one defined at
   file level reaches the function it holds, not the pointer object itself. */
int add(int a, int b) { return a + b; }
int sub(int a, int b) { return a - b; }
int (*op)();
static int (*sop)(int, int);

int main()
{
    op = add;
    if ((*op)(10, 3) != 13) return 1;
    op = sub;
    if (op(10, 3) != 7) return 2;
    sop = add;
    if (sop(1, 2) != 3) return 3;
    sop = op;
    if ((*sop)(5, 1) != 4) return 4;
    return 0;
}
