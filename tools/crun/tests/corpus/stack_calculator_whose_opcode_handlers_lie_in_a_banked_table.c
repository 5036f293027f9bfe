/* a stack calculator: byte code in a bank, opcode handlers as banked functions kept in a table
   that lies in a bank itself, the machine's state on the stack reached through a near pointer,
   and each handler answering how far the program counter moves. */
struct machine {
    int stack[8];
    int depth;
    int acc;
    int result;
    unsigned char halted;
};

typedef struct machine near *mref;
typedef banked int (*bop)(mref m, banked unsigned char *at);

enum { PUSH, ADD, SUB, MUL, DUP, SWAP, ACC, JNZ, HALT, OPS };

banked bop handlers[OPS];
banked unsigned char code[40];

banked int op_push(mref m, banked unsigned char *at)
{
    m->stack[m->depth++] = at[1];
    return 2;
}

banked int op_add(mref m, banked unsigned char *at)
{
    m->depth--;
    m->stack[m->depth - 1] += m->stack[m->depth];
    return 1;
}

banked int op_sub(mref m, banked unsigned char *at)
{
    m->depth--;
    m->stack[m->depth - 1] -= m->stack[m->depth];
    return 1;
}

banked int op_mul(mref m, banked unsigned char *at)
{
    m->depth--;
    m->stack[m->depth - 1] *= m->stack[m->depth];
    return 1;
}

banked int op_dup(mref m, banked unsigned char *at)
{
    m->stack[m->depth] = m->stack[m->depth - 1];
    m->depth++;
    return 1;
}

banked int op_swap(mref m, banked unsigned char *at)
{
    int t = m->stack[m->depth - 1];
    m->stack[m->depth - 1] = m->stack[m->depth - 2];
    m->stack[m->depth - 2] = t;
    return 1;
}

/* the accumulator takes the top of the stack, which is kept */
banked int op_acc(mref m, banked unsigned char *at)
{
    m->acc += m->stack[m->depth - 1];
    return 1;
}

/* jump back by the operand while the top of the stack is not zero (the top is kept) */
banked int op_jnz(mref m, banked unsigned char *at)
{
    return m->stack[m->depth - 1] ? -(int)at[1] : 2;
}

banked int op_halt(mref m, banked unsigned char *at)
{
    m->result = m->depth ? m->stack[m->depth - 1] + m->acc : m->acc;
    m->halted = 1;
    return 0;
}

void install(void)
{
    banked bop *h = handlers;
    *h++ = op_push; *h++ = op_add; *h++ = op_sub; *h++ = op_mul;
    *h++ = op_dup; *h++ = op_swap; *h++ = op_acc; *h++ = op_jnz; *h = op_halt;
}

int run(mref m, banked unsigned char *pc, int limit)
{
    int steps = 0;
    m->depth = 0;
    m->acc = 0;
    m->halted = 0;
    while (!m->halted && steps < limit) {
        pc += handlers[*pc](m, pc);
        steps++;
    }
    return steps;
}

int load(const unsigned char *src, int n)
{
    int i;
    for (i = 0; i < n; i++) code[i] = src[i];
    return n;
}

int main()
{
    /* 5 + 4 + 3 + 2 + 1 by a loop: n is kept on the stack and counted down to 0 */
    static const unsigned char sum[] = { PUSH, 5, ACC, PUSH, 1, SUB, JNZ, 4, HALT };
    static const unsigned char arith[] = { PUSH, 7, PUSH, 6, MUL, PUSH, 2, SUB, DUP, ADD, HALT };
    struct machine m;
    int steps;
    install();
    load(arith, sizeof arith);
    steps = run(&m, code, 100);
    if (!m.halted || m.result != 80 || steps != 8) return 1;
    load(sum, sizeof sum);
    steps = run(&m, code, 100);
    if (!m.halted || steps != 22) return 2;
    if (m.result != 15 || m.depth != 1) return 3;
    if (handlers[MUL] != op_mul || handlers[ACC] == op_jnz) return 4;
    code[1] = 3;
    if (run(&m, code, 10) != 10 || m.halted || m.acc != 3 + 2 + 1) return 6;
    if (sizeof(int) == 2 && (sizeof(mref) != 2 || sizeof handlers[0] != 3 || sizeof handlers != 3 * OPS))
        return 5;
    return 0;
}
