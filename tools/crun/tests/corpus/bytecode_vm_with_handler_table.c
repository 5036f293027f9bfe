/* a bytecode virtual machine whose opcodes index a table of handler functions */
struct vm {
    const unsigned char *pc;
    int stack[16];
    /* Points at the next free slot: the top value is sp[-1], and the stack is empty when sp equals
       stack. */
    int *sp;
    int acc;
    long steps;
    char halted;
};

int op_halt(struct vm *m);
int op_push(struct vm *m);
int op_add(struct vm *m);
int op_sub(struct vm *m);
int op_mul(struct vm *m);
int op_dup(struct vm *m);
int op_jnz(struct vm *m);
int op_dec(struct vm *m);
int op_swap(struct vm *m);

/* An entry's position is its opcode, from halt at 0 to swap at 8, so reordering the table changes
   what the byte programs below mean. */
int (*const handlers[])(struct vm *) = {
    op_halt, op_push, op_add, op_sub, op_mul, op_dup, op_jnz, op_dec, op_swap
};

#define NOPS (sizeof handlers / sizeof handlers[0])

int op_halt(struct vm *m) { m->halted = 1; return 0; }
/* The operand byte is sign-extended, so a stored 156 is pushed as -100. */
int op_push(struct vm *m) { *m->sp++ = (signed char)*m->pc++; return 1; }
int op_add(struct vm *m) { m->sp--; m->sp[-1] += *m->sp; return 1; }
int op_sub(struct vm *m) { m->sp--; m->sp[-1] -= m->sp[0]; return 1; }
int op_mul(struct vm *m) { int b = *--m->sp; m->sp[-1] *= b; return 1; }
int op_dup(struct vm *m) { *m->sp = m->sp[-1]; m->sp++; return 1; }
int op_dec(struct vm *m) { --m->sp[-1]; return 1; }
int op_swap(struct vm *m)
{
    int t = m->sp[-1];
    m->sp[-1] = m->sp[-2];
    m->sp[-2] = t;
    return 1;
}
/* The offset is read before the test so that pc passes it even when the jump is not taken. A taken
   jump counts from the byte after the operand. */
int op_jnz(struct vm *m)
{
    signed char off = *m->pc++;
    if (*--m->sp)
        m->pc += off;
    return 1;
}

/* Resets the machine, then runs until a handler returns 0. The result is the top of the stack, 0
   if the stack is empty, or -1 for an opcode outside the table. */
int run(struct vm *m, const unsigned char *code)
{
    unsigned char op;

    m->pc = code;
    m->sp = m->stack;
    m->halted = 0;
    m->steps = 0;
    while (!m->halted) {
        op = *m->pc++;
        if (op >= NOPS)
            return -1;
        /* Counted before the call, so the halt itself is one of the steps. */
        m->steps++;
        if (!(*handlers[op])(m))
            break;
    }
    return m->sp > m->stack ? m->sp[-1] : 0;
}

static const unsigned char swap_dup[] = {
    1, 1, 1, 7,         /* 1 7 */
    8,                  /* 7 1 */
    5,                  /* 7 1 1 */
    0
};

static const unsigned char dup_swap[] = {
    1, 1, 1, 7,         /* 1 7 */
    5,                  /* 1 7 7 */
    8,                  /* 1 7 7 */
    0
};

unsigned char prog[32];

int main()
{
    struct vm m;
    int i = 0;

    /* 2 + 3 * 4 - 1 */
    prog[i++] = 1; prog[i++] = 2; prog[i++] = 1; prog[i++] = 3; prog[i++] = 1; prog[i++] = 4;
    prog[i++] = 4; prog[i++] = 2; prog[i++] = 1; prog[i++] = 1; prog[i++] = 3; prog[i++] = 0;
    if (run(&m, prog) != 13 || m.steps != 8) return 1;
    /* countdown: push 5; L: dec; dup; jnz L; halt -> leaves 0 */
    i = 0;
    prog[i++] = 1; prog[i++] = 5;
    /* dup gives jnz a copy to consume, leaving the counter on the stack. After the operand pc is
       6, and 6 - 4 = 2 is the dec again. */
    prog[i++] = 7; prog[i++] = 5; prog[i++] = 6; prog[i++] = (unsigned char)-4;
    prog[i++] = 0;
    if (run(&m, prog) != 0 || m.steps != 1 + 3 * 5 + 1) return 2;
    if (run(&m, swap_dup) != 1 || m.sp - m.stack != 3) return 3;
    if (run(&m, dup_swap) != 7 || m.sp - m.stack != 3) return 4;
    /* 9 is the first value past the last handler. */
    prog[0] = 9;
    if (run(&m, prog) != -1) return 5;
    prog[0] = 1; prog[1] = -100; prog[2] = 1; prog[3] = 100; prog[4] = 4; prog[5] = 0;
    if (run(&m, prog) != -10000) return 6;
    if (NOPS != 9) return 7;
    return 0;
}
