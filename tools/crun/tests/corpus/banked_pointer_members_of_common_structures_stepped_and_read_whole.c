/* a banked pointer member of a structure outside the banks (named, local, through a pointer) is
   stepped in place (++, --, +=, -=, *m.p++ = v) and read whole, bank byte and all: compared,
   passed, its old value kept by a postfix step, after another member of another bank was
   stored; the members beside it keep their values. */
struct vm { int pc; banked int *mem; banked char *name; int tail; };

banked int memory[8];
banked char text[6];
struct vm g;

int sum(banked int *p, int n)
{
    int s = 0;
    while (n--) s += *p++;
    return s;
}

int take(struct vm *v) { return *v->mem++; }

int main()
{
    struct vm m;
    struct vm *vp;
    banked int *q;
    int i;
    for (i = 0; i < 8; i++) memory[i] = i * 10;
    text[0] = 'h'; text[1] = 'e'; text[2] = 'l'; text[3] = 'l'; text[4] = 'o'; text[5] = 0;
    m.pc = 7; m.tail = 99;
    m.mem = memory;
    m.name = text;
    if (m.mem != memory) return 1;
    if (*m.mem != 0) return 2;
    m.mem++;
    if (*m.mem != 10) return 3;
    ++m.mem;
    if (*m.mem != 20) return 4;
    m.mem += 2;
    if (*m.mem != 40) return 5;
    *m.mem++ = 555;
    if (memory[4] != 555 || *m.mem != 50) return 6;
    m.mem--;
    if (*m.mem != 555) return 7;
    m.mem -= 3;
    if (*m.mem != 10) return 8;
    if (m.pc != 7 || m.tail != 99) return 9;
    q = m.mem++;
    if (*q != 10 || *m.mem != 20) return 10;
    if (m.mem - memory != 2 || m.mem <= q) return 11;
    if (sum(m.mem++, 2) != 50) return 12;
    if (sum(++m.mem, 2) != 555 + 50) return 13;
    (*m.mem)++;
    m.mem[1]++;
    if (memory[4] != 556 || memory[5] != 51) return 14;
    while (*m.name) {
        if (*m.name++ == 'l') m.pc++;
    }
    if (m.pc != 9 || m.name - text != 5) return 15;
    m.name -= 5;
    m.name[0] = 'j';
    if (text[0] != 'j') return 16;

    g.pc = 3; g.tail = 77;
    g.mem = memory;
    g.name = text;
    if (g.mem != memory) return 17;
    g.mem++;
    ++g.mem;
    g.mem += 2;
    *g.mem++ = 444;
    if (memory[4] != 444 || *g.mem != 51) return 18;
    if (g.pc != 3 || g.tail != 77) return 19;

    vp = &m;
    vp->mem = memory;
    vp->mem++;
    vp->mem += 2;
    *vp->mem++ = 333;
    if (memory[3] != 333 || *vp->mem != 444) return 20;
    if (take(vp) != 444 || take(vp) != 51) return 21;
    if (m.mem != memory + 6) return 22;
    return 0;
}
