/* A pointer to function pointers (and a table of them) moved by an integer still points to
   function pointers: the one it reaches is called through. */
int add(int a, int b) { return a + b; }
int mul(int a, int b) { return a * b; }
int sub(int a, int b) { return a - b; }

int (*table[3])(int, int) = { add, mul, sub };
int (**gp)(int, int) = table;

int main()
{
    int (**lp)(int, int) = table;
    int i;
    if ((*(gp + 1))(2, 2) != 4) return 1;
    if ((*(gp + 2))(7, 2) != 5) return 2;
    if ((*(lp + 1))(3, 5) != 15) return 3;
    if ((*(1 + lp))(2, 6) != 12) return 4;
    if ((*(table + 2))(9, 4) != 5) return 5;
    if ((**(gp + 1))(4, 4) != 16) return 6;
    i = 2;
    if ((*(lp + i))(1, 8) != -7) return 7;
    if ((*(gp + i - 2))(1, 8) != 9) return 8;
    return 0;
}
