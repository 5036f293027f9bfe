/* a stack machine: its byte code and its value stack lie in banks; each opcode is a far
   function given the place of the stack top, a plain pointer to the banked pointer, which it
   moves as it pops and pushes; the opcode table is an array of structures holding banked pointers to them. */
typedef banked int *stacktop;
typedef banked unsigned char *bcode;
typedef banked void (*opfn)(stacktop *, int);

enum { HALT, LIT, ADD, MUL, SWAP, OVER, DROP, NEG, NOPS };

banked unsigned char code[400];
banked int stack[32];

far void op_halt(stacktop *t, int arg) { }
far void op_lit(stacktop *t, int arg) { *++*t = arg; }
far void op_add(stacktop *t, int arg) { int b = *(*t)--; **t += b; }
far void op_mul(stacktop *t, int arg) { int b = *(*t)--; **t = **t * b; }
far void op_swap(stacktop *t, int arg) { int a = (*t)[0]; (*t)[0] = (*t)[-1]; (*t)[-1] = a; }
far void op_over(stacktop *t, int arg) { int a = (*t)[-1]; *++(*t) = a; }
far void op_drop(stacktop *t, int arg) { --*t; }
far void op_neg(stacktop *t, int arg) { **t = -**t; }

struct op {
    opfn run;
    unsigned char operand;
    char name[5];
};

struct op ops[NOPS];

void def(int n, opfn run, int operand, const char *name)
{
    int i;
    ops[n].run = run;
    ops[n].operand = (unsigned char)operand;
    for (i = 0; i < 4 && name[i]; i++) ops[n].name[i] = name[i];
    ops[n].name[i] = 0;
}

int execute(bcode pc, long *steps)
{
    stacktop top = stack;
    stack[0] = 0;
    for (;;) {
        unsigned char c = *pc++;
        int arg = 0;
        if (ops[c].operand) { arg = pc[0] | ((int)pc[1] << 8); pc += 2; }
        if (c == HALT) break;
        ops[c].run(&top, arg);
        ++*steps;
    }
    return *top;
}

bcode put(bcode at, int op, int arg)
{
    *at++ = (unsigned char)op;
    if (ops[op].operand) { *at++ = (unsigned char)arg; *at++ = (unsigned char)(arg >> 8); }
    return at;
}

int main()
{
    bcode at;
    long steps = 0;
    def(HALT, op_halt, 0, "halt");
    def(LIT, op_lit, 1, "lit");
    def(ADD, op_add, 0, "add");
    def(MUL, op_mul, 0, "mul");
    def(SWAP, op_swap, 0, "swap");
    def(OVER, op_over, 0, "over");
    def(DROP, op_drop, 0, "drop");
    def(NEG, op_neg, 0, "neg");
    /* (7 + 300) * 2, then 5 - that by negation, with a dropped extra */
    at = put(code + 250, LIT, 7);
    at = put(at, LIT, 300);
    at = put(at, ADD, 0);
    at = put(at, LIT, 2);
    at = put(at, MUL, 0);
    at = put(at, NEG, 0);
    at = put(at, LIT, 5);
    at = put(at, ADD, 0);
    at = put(at, LIT, 1000);
    at = put(at, DROP, 0);
    at = put(at, LIT, 3);
    at = put(at, SWAP, 0);
    at = put(at, OVER, 0);
    at = put(at, MUL, 0);
    at = put(at, ADD, 0);
    at = put(at, HALT, 0);
    if (at - code != 250 + 6 * 3 + 10) return 1;
    if (execute(code + 250, &steps) != 3 + (5 - 614) * 3) return 2;
    if (steps != 15) return 3;
    if (stack[1] != 3 + (5 - 614) * 3 || stack[2] != -1827) return 4;
    if (ops[OVER].name[3] != 'r' || ops[LIT].name[3] != 0) return 5;
    if (ops[NEG].run != op_neg) return 6;
    return 0;
}
