/* parser options: -md */
/* Functions hand out pointers into tables of functions (lookups returning structure pointers,
   and arithmetic): each pointer is kept in a local and in a file-level pointer to function
   pointers, compared with the slot it names and, a step on, with its neighbour, and the
   function it reaches is called. */
struct reg {
    int number;
    long value;
};

struct reg regs[3];

struct reg *by_number(int n) { return &regs[n]; }
struct reg *from_top(int n) { return &regs[2 - n]; }
int add(int a, int b) { return a + b; }
int sub(int a, int b) { return a - b; }

struct reg *(*finders[2])(int);
struct reg *(**last_finder)(int);
int (*ops[2])(int, int);
int (**last_op)(int, int);

struct reg *(**finder_slot(int k))(int)
{
    return &finders[k];
}

int (**op_slot(char c))(int, int)
{
    return c == '+' ? &ops[0] : &ops[1];
}

int main()
{
    struct reg *(**pp)(int);
    int (**op)(int, int);
    int i;
    finders[0] = by_number;
    finders[1] = from_top;
    ops[0] = add;
    ops[1] = sub;
    for (i = 0; i < 3; i++) {
        regs[i].number = i;
        regs[i].value = 10L * i;
    }
    pp = finder_slot(1);
    if (pp != &finders[1]) return 1;
    last_finder = pp;
    if (last_finder != &finders[1]) return 2;
    pp = finder_slot(0);
    if (pp == last_finder || pp != &finders[0] || pp + 1 != last_finder) return 3;
    if (finders[pp == &finders[0] ? 1 : 0](0)->number != 2) return 4;
    op = op_slot('-');
    if (op != &ops[1]) return 5;
    last_op = op;
    op = op_slot('+');
    if (op == last_op || op + 1 != last_op) return 6;
    if ((*op)(20, 22) != 42 || (*last_op)(20, 22) != -2 || op[1](5, 3) != 2) return 7;
    return 0;
}
