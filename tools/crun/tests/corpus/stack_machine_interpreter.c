/* A small stack machine: byte code read with code[pc++], operands pushed with *sp++ and
   popped with *--sp, the top changed in place (sp[-1] += v), locals reached through a frame
   pointer, and a call stack of return records walked with rp++->. */
struct ret {
    int pc;
    int *fp;
};

char code[] = {
    1, 5,       /* 0: push 5 */
    1, 7,       /* 2: push 7 */
    2,          /* 4: add */
    3, 3,       /* 5: dup, mul by top (3 = mul-by-dup) */
    6, 20,      /* 7: call 20 */
    5,          /* 9: halt */
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    1, 1,       /* 20: push 1 */
    4,          /* 22: sub */
    7           /* 23: return */
};

int stack[16];
struct ret rets[4];
int steps;

int run(int start)
{
    int pc, v, op;
    int *sp;
    struct ret *rp;
    pc = start;
    sp = stack;
    rp = rets;
    for (;;) {
        steps++;
        op = code[pc++];
        switch (op) {
        case 1:
            *sp++ = code[pc++];
            break;
        case 2:
            v = *--sp;
            sp[-1] += v;
            break;
        case 3:
            pc++;
            v = sp[-1];
            sp[-1] *= v;
            break;
        case 4:
            v = *--sp;
            sp[-1] -= v;
            break;
        case 5:
            return *--sp;
        case 6:
            rp->pc = pc + 1;
            rp++->fp = sp;
            pc = code[pc];
            break;
        case 7:
            pc = (--rp)->pc;
            break;
        default:
            return -1;
        }
    }
}

int main()
{
    struct ret *r;
    int total;
    if (run(0) != 143) return 1;
    if (steps != 9) return 2;
    if (rets[0].pc != 9 || rets[0].fp != stack + 1) return 3;
    rets[1].pc = 4;
    r = rets;
    total = r++->pc;
    total += r++->pc;
    if (total != 13 || r != rets + 2) return 4;
    return 0;
}
