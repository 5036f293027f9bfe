/* calls through function pointers, in a variable and in an array. */
int add(int a, int b) { return a + b; }
int sub(int a, int b) { return a - b; }

int (*op)();
int (*ops[2])();

int main()
{
    op = add;
    if ((*op)(3, 4) != 7) return 1;
    op = sub;
    if ((*op)(3, 4) != -1) return 2;
    ops[0] = add;
    ops[1] = sub;
    if ((*ops[1])(10, 3) != 7) return 3;
    if ((*ops[0])(10, 3) != 13) return 4;
    return 0;
}
