/* parser options: -i -mc */
/* with internal data and banked code, function pointer objects hold a banked function's whole
   address: initialised at file level, assigned, and called. */
int twice(int a) { return a + a; }
int negate(int a) { return -a; }
int (*op)(int) = twice;
int (*other)(int);

int main()
{
    if (op(3) != 6) return 1;
    other = negate;
    if (other(4) != -4) return 2;
    op = other;
    if (op(5) != -5) return 3;
    return 0;
}
