/* A pointer to function pointers ("int (**pp)(int, int)"): set from the address of one pointer
   (pp = &fp), from an array of them (pp = ops) or one of its elements; "*pp" and "**pp" call
   the function the pointed-to pointer names, "pp[i]" another one, "pp++" steps to the next, and
   "*pp = f" changes the pointer it points to. As a local (initialized too), a global
   (initialized with an address too), a member and a parameter (of a definition and of a
   prototype), its pointee's parameter types converting the arguments. A calculator keeps its operations in a table and a cursor into it. */
int add(int a, int b) { return a + b; }
int sub(int a, int b) { return a - b; }
int mul(int a, int b) { return a * b; }
long widen(long v, char k) { return v * k; }

int (*ops[3])(int, int);
int (*current)(int, int);
int (**cursor)(int, int);
int (*first_op)(int, int) = add;
int (**start)(int, int) = &first_op;
int (**table_start)(int, int) = ops;

struct calculator {
    int steps;
    int (**op)(int, int);
};

int apply_twice(int (**pp)(int, int), int x, int y);

int run_all(int (**table)(int, int), int n, int x, int y)
{
    int total;
    total = 0;
    while (n-- > 0) {
        total += (*table)(x, y);
        table++;
    }
    return total;
}

int apply_twice(int (**pp)(int, int), int x, int y)
{
    return (*pp)(x, y) + (**pp)(x, y);
}

long scaled(long (**wp)(long, char), int v)
{
    /* the int widened to the long parameter, 300 cut to the char one */
    return (*wp)(v, 300);
}

int main()
{
    int (**pp)(int, int);
    int (*fp)(int, int);
    long (*wf)(long, char);
    struct calculator calc;
    int i, total;
    ops[0] = add;
    ops[1] = sub;
    ops[2] = mul;
    fp = add;
    pp = &fp;
    if ((*pp)(1, 2) != 3) return 1;
    if ((**pp)(1, 2) != 3) return 2;
    fp = sub;
    if ((*pp)(7, 2) != 5) return 3;
    total = 0;
    for (i = 0; i < 3; i++) {
        pp = &ops[i];
        total += (*pp)(6, 3);
    }
    if (total != 9 + 3 + 18) return 4;
    pp = ops;
    pp++;
    if ((*pp)(10, 4) != 6) return 5;
    if (pp[1](3, 5) != 15) return 6;
    if (pp != &ops[1]) return 7;
    if (apply_twice(&ops[2], 4, 5) != 40) return 8;
    current = mul;
    if (apply_twice(&current, 2, 3) != 12) return 9;
    if (run_all(ops, 3, 8, 2) != 10 + 6 + 16) return 10;
    *pp = add;
    if (ops[1](2, 2) != 4) return 11;
    cursor = ops;
    if (cursor[2](2, 9) != 18) return 12;
    calc.steps = 0;
    calc.op = &current;
    if ((*calc.op)(6, 7) != 42) return 13;
    wf = widen;
    if (scaled(&wf, 1000) != 44000L) return 14;
    if ((*start)(2, 3) != 5 || table_start[2](2, 3) != 6) return 15;
    {
        int (**local_start)(int, int) = &ops[2];
        if ((**local_start)(9, 4) != 36) return 16;
    }
    return 0;
}
