/* parser options: -mc */
/* Under the large code model a function that returns a pointer to function returns a banked
   (three-byte) code pointer, which a function pointer variable takes as it is. */
int add(int a, int b) { return a + b; }
int sub(int a, int b) { return a - b; }
int (*keep)(int, int);
int (*pick(int i))(int, int) { if (i) return add; return sub; }
int (*again(void))(int, int) { return keep; }

int main()
{
    int (*fp)(int, int);
    fp = pick(1);
    if (fp(2, 3) != 5) return 1;
    fp = pick(0);
    if (fp(2, 3) != -1) return 2;
    keep = pick(0);
    if (keep(9, 1) != 8) return 3;
    if (again()(4, 4) != 0) return 4;
    if ((*pick(1))(6, 1) != 7) return 5;
    return 0;
}
