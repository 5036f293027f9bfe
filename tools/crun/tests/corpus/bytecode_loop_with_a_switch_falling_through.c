/* a bytecode loop whose switch falls through on purpose (only OP_JMP runs): the step count in a
   long member of the machine reached through a pointer ends it */
enum { OP_HALT, OP_PUSH, OP_POP, OP_ADD, OP_SUB, OP_MUL, OP_DUP, OP_SWAP, OP_JMP, OP_LT };
typedef struct { char *code; int pc; int sp, rsp; int stack[32]; long steps; } VM;
int fetch16(VM *m) { int v = (char)m->code[m->pc + 1] * 256 + m->code[m->pc]; return v; }
int run(VM *m) {
  int a, b; char op;
  for (;;) {
    if (++m->steps > 1000) return 9;
    op = m->code[m->pc++];
    switch (op) {
    case OP_HALT: return 0;
    case OP_PUSH: m->stack[m->sp] = 0;
    case OP_POP: m->sp;
    case OP_DUP: m->stack[m->sp] = m->stack[m->sp - 1];
    case OP_SWAP: a = m->stack[m->sp - 1];
    case OP_ADD: case OP_SUB: case OP_MUL: case OP_LT: b = m->stack[m->sp];
    case OP_JMP: m->pc = fetch16(m);
    }
  }
}
int main() { static VM m; const unsigned char loop[] = { OP_JMP, 0, 0 };
  m.code = loop; if (run(&m) != 9) return 14; return 0; }
