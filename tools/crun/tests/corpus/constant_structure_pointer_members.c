/* A constant cast to a structure pointer reaches the members at that address, as registers
   mapped into memory are described; &((T *)0)->m is the member's offset. 0xC100 is free RAM. */
struct regs {
    unsigned char ctrl;
    char level;
    int count;
    long stamp;
    unsigned char buf[4];
};

#define REGS ((struct regs *)0xC100)
#define offsetof(t, m) ((unsigned)&((t *)0)->m)

int main()
{
    unsigned char *raw = (unsigned char *)0xC100;
    int i;

    for (i = 0; i < 12; i++)
        raw[i] = 0;
    REGS->ctrl = 0x81;
    REGS->count = 0x1234;
    REGS->stamp = 70000L;
    REGS->buf[2] = 'z';
    if (raw[0] != 0x81 || raw[2] != 0x34 || raw[3] != 0x12) return 1;
    if (raw[4] != 0x70 || raw[5] != 0x11 || raw[6] != 1 || raw[10] != 'z') return 2;
    REGS->level = -5;
    if (REGS->level != -5 || REGS->count != 0x1234 || REGS->stamp != 70000L) return 3;
    REGS->count++;
    ++REGS->buf[2];
    REGS->ctrl |= 2;
    if (raw[2] != 0x35 || raw[10] != '{' || raw[0] != 0x83) return 4;
    if (offsetof(struct regs, count) != 2 || offsetof(struct regs, buf[3]) != 11) return 5;
    if (&REGS->stamp != (long *)0xC104) return 6;
    return 0;
}
