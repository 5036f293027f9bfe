/* A small stack machine whose opcodes, table sizes and field widths are constant expressions:
   casts, sizeof, two-character tags, unsigned arithmetic and comparisons, as a user writes
   them in dimensions, initializers and case labels. */
struct insn {
    unsigned op : 4;
    unsigned arg : 12;
    char tag;
    /* The cast keeps the low byte of 259, so the field is 3 bits wide and 7 is the largest value
       it holds. */
    unsigned wide : (char)259;
};

/* With a 4-byte long and a 2-byte int this is 16 / 2 = 8 chars, which in turn gives stack 8 ints. */
char stack_room[(sizeof(long) * 4) / sizeof(int)];
int stack[sizeof(stack_room)];
int sp;
unsigned char program[] = {
    (unsigned char)0x101, 7,          /* push 7 */
    (unsigned char)(0x100 | 2), 5,    /* push 5 */
    3, 0,                             /* add */
    (char)260, 0,                     /* dup */
    0x5 * 1, 0,                       /* mul */
    -(-2), 100 / -7 + 16,             /* push 2 */
    0x7, 0,                           /* sub */
    0xFFFF + 1, 0                     /* halt */
};
/* In the first entry -1 converts to unsigned 65535, which 0xFFFF does not exceed, so it is 0; the
   last shifts 65535 right by 15 and leaves 1. */
int limits[3] = {0xFFFF > -1, 0x100 - 0x101 > 0, (unsigned)-1 >> 15};
/* The cast cuts 0x18000 to 0x8000, which a 16-bit int holds as -32768; widening to long keeps the
   sign. */
long big = (int)0x18000L;
int magic = 'ok';
struct insn decoded[2] = {{9, 4095, 'x', 7}, {1, 2, 'y', 0}};

void push(int v)
{
    stack[sp] = v;
    sp++;
}

int pop(void)
{
    sp--;
    return stack[sp];
}

int run(void)
{
    int pc;
    int a;
    int b;
    pc = 0;
    sp = 0;
    for (;;) {
        switch (program[pc]) {
        case (char)0x101:
        case 2:
            push(program[pc + 1]);
            break;
        /* The two tags differ by 1 in their last character, so this label is 3, the add opcode. */
        case 'ab' - 'aa' + 2:
            a = pop();
            b = pop();
            push(a + b);
            break;
        case (unsigned char)260:
            a = pop();
            push(a);
            push(a);
            break;
        case sizeof(long) + 1:
            a = pop();
            b = pop();
            push(a * b);
            break;
        case (int)7L:
            a = pop();
            b = pop();
            /* The first value popped is the right operand, so the order matters here: 144 - 2, not
               2 - 144. */
            push(b - a);
            break;
        case 0:
            return pop();
        default:
            return -1;
        }
        /* Instructions without an operand still carry a filler byte, which keeps this step fixed
           at two. */
        pc = pc + 2;
    }
}

int main()
{
    if (sizeof(stack_room) != 8 || sizeof(stack) != 16)
        return 1;
    /* 7 + 5 = 12, squared by dup and mul to 144, less the pushed -14 + 16 = 2. */
    if (run() != 142)
        return 2;
    if (limits[0] != 0 || limits[1] != 1 || limits[2] != 1)
        return 3;
    if (big != -32768L)
        return 4;
    if (magic != 0x6F6B)
        return 5;
    if (decoded[0].op != 9 || decoded[0].arg != 4095 || decoded[0].tag != 'x' || decoded[0].wide != 7)
        return 6;
    if (decoded[1].op != 1 || decoded[1].arg != 2 || decoded[1].tag != 'y' || decoded[1].wide != 0)
        return 7;
    return 0;
}
