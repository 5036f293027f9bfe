/* A file-level pointer to function pointers is a data pointer: where data pointers are banked
   it lies with the banked data and is read through its bank entry, initialised with the
   address of a function pointer or of a table of them, or set later. Where code is not banked,
   the function pointers it reaches are two bytes apart and called directly. */
int add(int a, int b) { return a + b; }
int sub(int a, int b) { return a - b; }
int (*ops[3])(int, int);
int (*first_op)(int, int) = add;
int (**start)(int, int) = &first_op;
int (**table_start)(int, int) = ops;
int (**cursor)(int, int);

int main()
{
    int (**pp)(int, int);
    int (*fp)(int, int);
    ops[0] = add;
    ops[1] = sub;
    ops[2] = add;
    cursor = ops;
    if (cursor[1](2, 9) != -7) return 1;
    if ((*start)(2, 3) != 5) return 2;
    if (table_start[1](2, 3) != -1) return 3;
    fp = sub;
    pp = &fp;
    if ((*pp)(8, 2) != 6 || (**pp)(1, 2) != -1) return 4;
    pp = cursor;
    pp++;
    if ((*pp)(10, 4) != 6 || pp[1](3, 5) != 8) return 5;
    return 0;
}
