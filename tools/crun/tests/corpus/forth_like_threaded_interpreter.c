/* a Forth-like interpreter: words compiled into a byte memory as cells, a data and a return
   stack, primitives dispatched by a switch and colon words run by threading */
#define MEM 512

unsigned char mem[MEM];
/* Byte offset in mem of the next free cell; comma stores there and moves it on. */
int here;
int ds[32], rs[32];
int dsp, rsp;

/* The argument is a byte offset, not a cell number, so code positions move by sizeof(int). */
#define CELL(a) (*(int *)(mem + (a)))


#define P_LIT 1
#define P_ADD 2
#define P_MUL 3
#define P_DUP 4
#define P_DROP 5
#define P_CALL 6
#define P_EXIT 7
#define P_JZ 8
#define P_JMP 9
#define P_SWAP 10
#define P_SUB 11
#define P_OVER 12

void comma(int v)
{
    CELL(here) = v;
    here += sizeof(int);
}

/* Runs from byte offset ip and returns the data stack depth at the outermost exit, -1 when the
   step limit is passed or -2 for an unknown opcode. It clears rsp but leaves dsp alone, so the
   caller sets dsp and may push arguments first. */
int run(int ip)
{
    int op, t;
    long steps = 0;

    rsp = 0;
    for (;;) {
        if (++steps > 5000)
            return -1;
        op = CELL(ip);
        ip += sizeof(int);
        switch (op) {
        case P_LIT: ds[dsp++] = CELL(ip); ip += sizeof(int); break;
        case P_ADD: t = ds[--dsp]; ds[dsp - 1] += t; break;
        /* The top is taken from the value under it: 7 then 1 leaves 6. */
        case P_SUB: t = ds[--dsp]; ds[dsp - 1] -= t; break;
        case P_MUL: t = ds[--dsp]; ds[dsp - 1] *= t; break;
        case P_DUP: ds[dsp] = ds[dsp - 1]; dsp++; break;
        case P_DROP: dsp--; break;
        case P_SWAP: t = ds[dsp - 1]; ds[dsp - 1] = ds[dsp - 2]; ds[dsp - 2] = t; break;
        case P_OVER: ds[dsp] = ds[dsp - 2]; dsp++; break;
        /* ip stands on the operand here, so the return position saved is the cell after it. */
        case P_CALL: rs[rsp++] = ip + sizeof(int); ip = CELL(ip); break;
        case P_EXIT:
            /* With no caller left to return to, the exit ends the run. */
            if (rsp == 0)
                return dsp;
            ip = rs[--rsp];
            break;
        /* Pops the flag, then either jumps to the offset in the operand or steps over it. */
        case P_JZ:
            if (ds[--dsp] == 0)
                ip = CELL(ip);
            else
                ip += sizeof(int);
            break;
        case P_JMP: ip = CELL(ip); break;
        default: return -2;
        }
    }
}

int main()
{
    int square, fact, loop, main_word, n;

    here = 0;
    square = here;                              /* : square dup * ; */
    comma(P_DUP); comma(P_MUL); comma(P_EXIT);
    fact = here;                                /* : fact ( n -- n! ) 1 swap begin dup while tuck * swap 1 - repeat drop ; */
    comma(P_LIT); comma(1); comma(P_SWAP);
    loop = here;
    /* The forward target is not known yet, so n remembers the empty operand cell, filled in once
       the loop's end is reached. */
    comma(P_DUP); comma(P_JZ); n = here; comma(0);
    /* With product a and counter k on the stack, this turns "a k" into "a*k k"; the next line
       makes it "a*k k-1". */
    comma(P_SWAP); comma(P_OVER); comma(P_MUL); comma(P_SWAP);
    comma(P_LIT); comma(1); comma(P_SUB);
    comma(P_JMP); comma(loop);
    CELL(n) = here;
    /* The loop leaves the product with a zero counter on top, which is dropped. */
    comma(P_DROP); comma(P_EXIT);
    main_word = here;                           /* 12 square 7 fact + */
    comma(P_LIT); comma(12); comma(P_CALL); comma(square);
    comma(P_LIT); comma(7); comma(P_CALL); comma(fact);
    comma(P_ADD); comma(P_EXIT);
    dsp = 0;
    if (run(main_word) != 1 || ds[0] != 144 + 5040) return 1;
    dsp = 0;
    /* The argument is pushed before the run; -181 squared is 32761, which still fits a 16-bit int. */
    ds[dsp++] = -181;
    if (run(square) != 1 || ds[0] != 32761) return 2;
    comma(99);
    if (run(here - sizeof(int)) != -2) return 3;
    /* square takes 3 cells, fact 17, the main word 10 and the stray 99 one, 31 in all. */
    if (here != 31 * sizeof(int)) return 4;
    return 0;
}
