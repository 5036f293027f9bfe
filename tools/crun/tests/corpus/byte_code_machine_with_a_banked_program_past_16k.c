/* a byte-code machine: its program lies in a banked table past 16 KB, written by a small
   assembler through a banked cursor; the handlers are a table of function pointers indexed by
   the opcode, which reach the machine through a plain pointer and read their operands through
   its banked program counter member. */
#define CODE_SIZE 17000
#define STACK 8

enum { OP_HALT, OP_PUSH, OP_ADD, OP_SUB, OP_DUP, OP_JNZ, OP_JMP, OP_STORE, OP_LOAD, OP_MUL, NOPS };

typedef banked unsigned char *bcode;

struct vm {
    banked unsigned char *pc;
    int sp;
    int stack[STACK];
    int vars[4];
    int steps;
    char running;
};

typedef void (*handler)(struct vm *);

banked unsigned char program[CODE_SIZE];

int fetch16(struct vm *m)
{
    int v = m->pc[0] + ((int)m->pc[1]) * 256;
    m->pc += 2;
    return v;
}

void push(struct vm *m, int v) { m->stack[m->sp++] = v; }
int pop(struct vm *m) { return m->stack[--m->sp]; }

void op_halt(struct vm *m) { m->running = 0; }
void op_push(struct vm *m) { push(m, fetch16(m)); }
void op_add(struct vm *m) { int b = pop(m); push(m, pop(m) + b); }
void op_sub(struct vm *m) { int b = pop(m); push(m, pop(m) - b); }
void op_mul(struct vm *m) { int b = pop(m); push(m, pop(m) * b); }
void op_dup(struct vm *m) { int a = pop(m); push(m, a); push(m, a); }
void op_jnz(struct vm *m)
{
    int to = fetch16(m);
    if (pop(m) != 0) m->pc = program + to;
}
void op_jmp(struct vm *m) { m->pc = &program[fetch16(m)]; }
void op_store(struct vm *m) { int i = *m->pc++; m->vars[i] = pop(m); }
void op_load(struct vm *m) { push(m, m->vars[*m->pc++]); }

handler ops[NOPS] = { op_halt, op_push, op_add, op_sub, op_dup, op_jnz, op_jmp, op_store, op_load, op_mul };

/* writes one instruction at `at' and returns the place after it */
bcode emit(bcode at, int op, int arg)
{
    *at++ = (unsigned char)op;
    if (op == OP_PUSH || op == OP_JNZ || op == OP_JMP) {
        *at++ = (unsigned char)(arg & 0xFF);
        *at++ = (unsigned char)((arg >> 8) & 0xFF);
    } else if (op == OP_STORE || op == OP_LOAD) {
        *at++ = (unsigned char)arg;
    }
    return at;
}

int run(struct vm *m, bcode start, int limit)
{
    m->pc = start;
    m->sp = 0;
    m->steps = 0;
    m->running = 1;
    while (m->running) {
        unsigned char op = *m->pc++;
        handler h;
        if (op >= NOPS || m->steps >= limit) return -1;
        h = ops[op];
        (*h)(m);
        m->steps++;
    }
    return m->sp > 0 ? m->stack[m->sp - 1] : -2;
}

int main()
{
    struct vm m;
    bcode at;
    bcode loop;
    int r, i;
    unsigned sum;
    /* at 0: jump far up the table, where the program lies */
    at = emit(program, OP_JMP, 16500);
    if (at != program + 3) return 1;
    at = program + 16500;
    /* n = 10; acc = 0; do { acc = acc + n * n; n = n - 1; } while (n); push acc; halt */
    at = emit(at, OP_PUSH, 10);
    at = emit(at, OP_STORE, 0);
    at = emit(at, OP_PUSH, 0);
    at = emit(at, OP_STORE, 1);
    loop = at;
    at = emit(at, OP_LOAD, 1);
    at = emit(at, OP_LOAD, 0);
    at = emit(at, OP_DUP, 0);
    at = emit(at, OP_MUL, 0);
    at = emit(at, OP_ADD, 0);
    at = emit(at, OP_STORE, 1);
    at = emit(at, OP_LOAD, 0);
    at = emit(at, OP_PUSH, 1);
    at = emit(at, OP_SUB, 0);
    at = emit(at, OP_DUP, 0);
    at = emit(at, OP_STORE, 0);
    at = emit(at, OP_JNZ, (int)(loop - program));
    at = emit(at, OP_LOAD, 1);
    at = emit(at, OP_HALT, 0);
    if (at - program != 16500 + 3 + 2 + 3 + 2 + 2 + 2 + 1 + 1 + 1 + 2 + 2 + 3 + 1 + 1 + 2 + 3 + 2 + 1) return 2;
    if (program[16500] != OP_PUSH || program[16501] != 10 || program[1] != 0x74 || program[2] != 0x40) return 3;
    r = run(&m, program, 500);
    if (r != 385) return 4;
    /* 2 before the loop's 4 setup steps, 12 a turn for 10 turns, 2 after */
    if (m.steps != 1 + 4 + 12 * 10 + 2) return 5;
    if (m.vars[0] != 0 || m.vars[1] != 385) return 6;
    if (m.pc != at) return 7;
    /* the last bytes of the table, checked through a plain walk of the banked program */
    for (i = 0; i < 16; i++) program[CODE_SIZE - 16 + i] = (unsigned char)(i * 7);
    sum = 0;
    for (at = program + CODE_SIZE - 16; at < program + CODE_SIZE; at++) sum += *at;
    if (sum != 7 * 120) return 8;
    /* a patched operand: the loop from 4 */
    program[16501] = 4;
    if (run(&m, program + 16500, 500) != 30) return 9;
    /* a bad opcode stops the machine */
    program[16500] = 0xEE;
    if (run(&m, program + 16500, 500) != -1 || m.steps != 0) return 10;
    return 0;
}
