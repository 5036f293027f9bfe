/* A small stack machine: its program is a table of handlers kept on the stack, and a near
   cursor walks it, one handler after another; a cast of the table's name to the handler
   pointer type, an element's address and a cursor passed on (to functions declared ahead)
   all reach the same handlers. */
typedef int (*handler)(int);

int push_two(int acc) { return acc + 2; }
int twice(int acc) { return acc * 2; }
int negate(int acc) { return -acc; }
int square(int acc) { return acc * acc; }

struct machine {
    handler * near pc;
    int acc;
};

int run(handler * near pc, int count, int acc);
int first_of(near handler *, int acc);

int step(struct machine *m)
{
    m->acc = m->pc[0](m->acc);
    m->pc++;
    return m->acc;
}

int main()
{
    handler program[4];
    handler * near cursor;
    struct machine m;

    program[0] = push_two;
    program[1] = twice;
    program[2] = square;
    program[3] = negate;

    cursor = program;
    if (cursor[1](5) != 10) return 1;
    cursor = (handler *)program;
    if (cursor[3](5) != -5) return 2;
    cursor = &program[1];
    if ((*cursor)(4) != 8) return 3;
    if (cursor[1](3) != 9) return 4;
    if (run(program, 4, 1) != -36) return 5;
    if (run(&program[2], 2, 3) != -9) return 6;
    if (run((handler *)program + 1, 2, 3) != 36) return 7;

    m.pc = program;
    m.acc = 0;
    step(&m);
    step(&m);
    step(&m);
    if (m.acc != 16) return 8;
    if (m.pc != program + 3) return 9;
    if (sizeof(cursor) != sizeof(handler * near)) return 10;
    if (first_of(&program[3], 7) != -7) return 11;
    if (sizeof(m.pc) != sizeof(cursor)) return 12;
    if ((char *)&m.acc - (char *)&m.pc != sizeof(m.pc)) return 13;
    return 0;
}

int run(handler * near pc, int count, int acc)
{
    while (count-- > 0)
        acc = (*pc++)(acc);
    return acc;
}

int first_of(near handler *pc, int acc)
{
    return (*pc)(acc);
}
