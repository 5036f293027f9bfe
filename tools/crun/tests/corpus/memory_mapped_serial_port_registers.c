/* memory-mapped registers reached through constant structure pointers */
struct uart {
    unsigned char data;
    unsigned char status;
    unsigned baud;
    unsigned char fifo[4];
};

struct chip {
    struct uart port[2];
    long ticks;
};

/* UART0 and CHIP name the same address, so UART0 is also port[0] of the chip. */
#define UART0 ((struct uart *)0xC100)
#define CHIP ((struct chip *)0xC100)
#define offsetof(t, m) ((unsigned)&((t *)0)->m)

int send(const char *s)
{
    int n = 0;
    while (*s) {
        UART0->data = *s++;
        /* The index wraps after four bytes, so in "hello" the final 'o' replaces the 'h' in slot
           0. */
        UART0->fifo[n & 3] = UART0->data;
        UART0->status |= 0x80;
        n++;
    }
    return n;
}

int main()
{
    unsigned char *raw = (unsigned char *)0xC100;
    struct uart *u;
    int i;

    for (i = 0; i < 24; i++)
        raw[i] = 0;
    if (send("hello") != 5) return 1;
    if (raw[0] != 'o' || raw[1] != 0x80 || raw[4] != 'o' || raw[5] != 'e') return 2;
    UART0->baud = 9600;
    /* 9600 is 0x2580, stored low byte first. */
    if (raw[2] != 0x80 || raw[3] != 0x25) return 3;
    CHIP->port[1].baud = 0x1234;
    /* port[1] starts 8 bytes in and baud lies 2 further, giving raw[10]. */
    if (raw[10] != 0x34 || CHIP->port[1].baud != 0x1234) return 4;
    CHIP->ticks = 70000L;
    CHIP->ticks++;
    /* 70001 is 0x11171, so its low byte is 0x71. */
    if (CHIP->ticks != 70001L || raw[16] != 0x71) return 5;
    u = &CHIP->port[1];
    if ((unsigned)u != 0xC108) return 6;
    if (offsetof(struct uart, fifo) != 4 || offsetof(struct chip, ticks) != 16) return 7;
    /* 8 for port[1], 4 for fifo and 2 for the index make 14. */
    if (offsetof(struct chip, port[1].fifo[2]) != 14) return 8;
    if (UART0->fifo[1] != 'e' || ++UART0->fifo[1] != 'f' || raw[5] != 'f') return 9;
    if (&UART0->baud != (unsigned *)0xC102) return 10;
    return 0;
}
