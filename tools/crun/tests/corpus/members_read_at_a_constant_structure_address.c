/* parser options: -md */
/* members read through a constant cast to a structure pointer (registers mapped into memory)
   are read at that address: a char, an int, a long and an array element, as written through
   the same pointer and as seen byte by byte. 0xC100 is free RAM. */
struct regs {
    unsigned char ctrl;
    char level;
    int count;
    long stamp;
    unsigned char buf[4];
};

#define REGS ((struct regs *)0xC100)

int main()
{
    unsigned char *raw = (unsigned char *)0xC100;
    int i;
    for (i = 0; i < 12; i++)
        raw[i] = 0;
    REGS->level = -5;
    REGS->count = 0x1234;
    REGS->stamp = 70000L;
    raw[0] = 0x42;
    raw[9] = 7;
    if (REGS->level != -5) return 1;
    if (REGS->count != 0x1234) return 2;
    if (REGS->stamp != 70000L) return 3;
    if (REGS->ctrl != 0x42) return 4;
    if (REGS->buf[1] != 7) return 5;
    i = REGS->count + REGS->level;
    if (i != 0x1234 - 5) return 6;
    return 0;
}
