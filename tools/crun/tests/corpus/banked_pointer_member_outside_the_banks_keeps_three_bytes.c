/* a three-byte pointer member of a structure outside the banks (a banked pointer member of a
   structure in common memory or on the stack, a plain pointer member of a near structure where
   plain pointers hold a bank byte) is stored and read whole, bank byte and all: indexed through,
   passed to a banked parameter, copied to a banked variable, and the member after it is left
   as it was. */
struct vm { int pc; banked int *mem; int sp; };
struct s { char *p; int k; };

banked int memory[8];
struct vm gm;
near struct s nx;
char pc[8];

int second_of(banked int *m) { return m[1]; }
int third_of(char *c) { return c[2]; }

int main()
{
    struct vm m;
    struct vm *mp;
    banked int *bq;
    char *q;
    int i;
    for (i = 0; i < 8; i++) {
        memory[i] = 0;
        pc[i] = i;
    }
    m.sp = 77;
    m.mem = memory;
    m.mem[1] = 1234;
    if (memory[1] != 1234) return 1;
    if (m.sp != 77) return 2;
    if (second_of(m.mem) != 1234) return 3;
    bq = m.mem;
    if (bq[1] != 1234) return 4;
    gm.sp = 5;
    gm.mem = memory + 2;
    gm.mem[1] = 300;
    if (memory[3] != 300 || gm.sp != 5) return 5;
    mp = &gm;
    mp->mem[2] = 400;
    if (memory[4] != 400) return 6;
    bq = mp->mem;
    if (bq != memory + 2) return 7;
    if (second_of(mp->mem) != 300) return 8;
    nx.k = 4;
    nx.p = pc + 3;
    if (nx.k != 4) return 9;
    *nx.p = 13;
    if (pc[3] != 13) return 10;
    q = nx.p;
    if (q != pc + 3) return 11;
    if (third_of(nx.p) != 5) return 12;
    if (nx.p[1] != 4) return 13;
    return 0;
}
