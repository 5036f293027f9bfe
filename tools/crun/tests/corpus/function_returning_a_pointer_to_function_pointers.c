/* A function that returns a pointer to function pointers ("int (**slot(char op))(int, int)",
   "struct reg *(**finder_slot(int))(int)"), declared first or only defined: "*slot(c)" calls the
   pointer it points to (the arguments converted to its parameter types) or is stored into,
   "slot(c)[1]" reaches the next one, and the structure a call returns is reached. A small
   calculator keeps its operations in a table that can be patched through the slot it hands
   out. */
struct reg {
    int number;
    long value;
};

struct reg regs[3];

int add(int a, int b) { return a + b; }
int sub(int a, int b) { return a - b; }
int mul(int a, int b) { return a * b; }
long widen(long v, char k) { return v * k; }

int (*ops[3])(int, int);
long (*wide_ops[1])(long, char);
struct reg *(*finders[2])(int);

struct reg *by_number(int n) { return &regs[n]; }
struct reg *from_top(int n) { return &regs[2 - n]; }

int (**slot(char op))(int, int);
struct reg *(**finder_slot(int k))(int);

long (**wide_slot(int k))(long, char)
{
    return &wide_ops[k];
}

int (**slot(char op))(int, int)
{
    if (op == '+') return &ops[0];
    if (op == '-') return &ops[1];
    return &ops[2];
}

int main()
{
    int x;
    ops[0] = add;
    ops[1] = sub;
    ops[2] = mul;
    wide_ops[0] = widen;
    finders[0] = by_number;
    finders[1] = from_top;
    for (x = 0; x < 3; x++) {
        regs[x].number = x;
        regs[x].value = 100L * x;
    }
    if ((*slot('+'))(20, 22) != 42) return 1;
    if ((**slot('-'))(20, 22) != -2) return 2;
    if (slot('+')[2](6, 7) != 42) return 3;
    /* patch the table through the slot */
    *slot('*') = add;
    if (ops[2](1, 1) != 2) return 4;
    /* 1000 widened to the long parameter, 258 cut to the char one (2) */
    x = 1000;
    if ((*wide_slot(0))(x, 258) != 2000L) return 5;
    if ((*finder_slot(1))(0)->number != 2) return 6;
    if (finder_slot(0)[1](1)->value != 100L) return 7;
    (**finder_slot(0))(2)->value += 5;
    if (regs[2].value != 205L) return 8;
    return 0;
}

struct reg *(**finder_slot(int k))(int)
{
    return &finders[k];
}
