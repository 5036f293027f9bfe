/* "volatile" and "const" in a cast or a sizeof type name, before the type, after it or after
   a star, qualify only: the type is the one named ((volatile unsigned char *)0xC100 is the
   usual way to reach a register). 0xC100 is free RAM. */
#define PORT (*(volatile unsigned char *)0xC100)

struct regs {
    unsigned char ctrl, data;
};

#define REGS ((volatile struct regs *)0xC100)

char text[4] = "abc";

int main()
{
    const char *p;

    PORT = 0x41;
    PORT |= 0x80;
    if (PORT != 0xC1) return 1;
    REGS->data = 7;
    if (REGS->data != 7 || REGS->ctrl != 0xC1) return 2;
    if (*(unsigned char volatile *)0xC101 != 7) return 3;
    p = (char const *)text;
    if (p[2] != 'c') return 4;
    p = (const volatile char *)text + 1;
    if (*p != 'b') return 5;
    if (*(char * volatile *)&p != text + 1) return 6;
    if (sizeof(volatile int) != 2 || sizeof(int const) != 2 || sizeof(const volatile long) != 4) return 7;
    if (sizeof(char const *) != sizeof(char *) || sizeof(unsigned char volatile) != 1) return 8;
    return 0;
}
