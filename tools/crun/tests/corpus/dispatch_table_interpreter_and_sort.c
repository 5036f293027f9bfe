/* A small bytecode interpreter whose opcodes index a table of handlers, with a handler that
   calls back through a structure member, and a generic insertion sort that takes its compare
   function as a parameter. */
struct vm {
    int stack[16];
    /* Index of the next free slot, so the top of the stack is at sp - 1. */
    int sp;
    int pc;
    char halted;
    void (*trace)(char);
};

char log[8];
int logged;

void note(char op)
{
    if (logged < 8) log[logged++] = op;
}

void op_push(struct vm *m, char arg)
{
    m->stack[m->sp++] = arg;
}

void op_add(struct vm *m, char arg)
{
    /* After the decrement, sp indexes the right operand and sp - 1 the left one, which the result
       overwrites. */
    m->sp--;
    m->stack[m->sp - 1] = m->stack[m->sp - 1] + m->stack[m->sp];
}

void op_mul(struct vm *m, char arg)
{
    m->sp--;
    m->stack[m->sp - 1] = m->stack[m->sp - 1] * m->stack[m->sp];
}

void op_neg(struct vm *m, char arg)
{
    m->stack[m->sp - 1] = -m->stack[m->sp - 1];
}

void op_halt(struct vm *m, char arg)
{
    m->halted = 1;
}

void (*handlers[5])(struct vm *, char) = { op_push, op_add, op_mul, op_neg, op_halt };

/* (3 + 4) * -5, then halt */
char code[] = { 0, 3, 0, 4, 1, 0, 0, 5, 3, 0, 2, 0, 4, 0 };

int run(struct vm *m, char *prog)
{
    char op;
    m->sp = 0;
    m->pc = 0;
    m->halted = 0;
    while (!m->halted) {
        op = prog[m->pc];
        if (m->trace != 0) m->trace(op + '0');
        /* Instructions are two bytes, opcode then argument; handlers that ignore the argument
           still need the padding byte. The opcode indexes the table unchecked, so it must be 0 to
           4. */
        handlers[op](m, prog[m->pc + 1]);
        m->pc += 2;
    }
    return m->stack[0];
}

int by_value(char *a, char *b)
{
    int x, y;
    /* Elements arrive as char * so that sort can stay independent of their type; the comparer must
       know the real one. */
    x = *(int *)a;
    y = *(int *)b;
    if (x < y) return -1;
    if (x > y) return 1;
    return 0;
}

int by_value_down(char *a, char *b)
{
    return by_value(b, a);
}

void swap_bytes(char *a, char *b, int size)
{
    char t;
    while (size-- > 0) {
        t = *a;
        *a++ = *b;
        *b++ = t;
    }
}

void sort(char *base, int n, int size, int (*cmp)(char *, char *))
{
    int i, j;
    for (i = 1; i < n; i++) {
        /* Testing j > 0 first keeps the left neighbour inside the array, and the strict > 0 stops
           at equal elements, which therefore keep their order. */
        for (j = i; j > 0 && cmp(base + (j - 1) * size, base + j * size) > 0; j--) {
            swap_bytes(base + (j - 1) * size, base + j * size, size);
        }
    }
}

int vals[6] = { 40, -7, 300, 0, 12, -7 };

int main()
{
    struct vm m;
    int (*order)(char *, char *);
    /* run resets sp, pc and halted but not trace, so the caller must set it first. */
    m.trace = 0;
    /* The stack goes 3 4, then 7, then 7 5, then 7 -5, then -35. */
    if (run(&m, code) != -35) return 1;
    if (logged != 0) return 2;
    m.trace = note;
    if (run(&m, code) != -35) return 3;
    /* Seven instructions are logged as 0, 0, 1, 0, 3, 2, 4, the halt included because tracing
       precedes the call. */
    if (logged != 7 || log[0] != '0' || log[4] != '3' || log[6] != '4') return 4;
    sort((char *)vals, 6, sizeof(int), by_value);
    if (vals[0] != -7 || vals[1] != -7 || vals[2] != 0 || vals[5] != 300) return 5;
    order = by_value_down;
    sort((char *)vals, 6, sizeof vals[0], order);
    if (vals[0] != 300 || vals[5] != -7 || vals[3] != 0) return 6;
    return 0;
}
