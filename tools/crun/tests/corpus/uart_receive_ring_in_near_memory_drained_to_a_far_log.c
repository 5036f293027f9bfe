/* a serial receiver: the port's registers are a structure in common memory, the receive ring
   and its indexes are kept near for the interrupt side, and complete lines are drained into a
   far log that a report routine later scans through far pointers */
#define RING 16
#define LOGSZ 64

typedef far char *ftext;

struct uart {
    unsigned char data;
    unsigned char status;
    unsigned char control;
    unsigned char divisor;
};

#define RX_READY 0x01
#define TX_EMPTY 0x02

near struct uart port;
near unsigned char ring[RING];
near unsigned char head, tail;
far char log_text[LOGSZ];
int log_used;

static const char incoming[] = "OK\nERR 7\nREADY\n";
static int feed_at;

/* stands in for the line: put the next byte in the data register */
void line_poll(near struct uart *u)
{
    if (incoming[feed_at]) {
        u->data = (unsigned char)incoming[feed_at++];
        u->status |= RX_READY;
    }
}

int rx_isr(near struct uart *u)
{
    unsigned char next;
    if (!(u->status & RX_READY)) return 0;
    next = (unsigned char)((head + 1) & (RING - 1));
    if (next == tail) return -1;
    ring[head] = u->data;
    head = next;
    u->status &= (unsigned char)~RX_READY;
    return 1;
}

int ring_get(void)
{
    int c;
    if (head == tail) return -1;
    c = ring[tail];
    tail = (unsigned char)((tail + 1) & (RING - 1));
    return c;
}

/* copies one line from the ring into the far log; returns its length or -1 if none yet */
int drain_line(far char *dst, int room)
{
    near unsigned char *scan;
    unsigned char i = tail;
    int n = 0, c;
    while (i != head && ring[i] != '\n') i = (unsigned char)((i + 1) & (RING - 1));
    if (i == head) return -1;
    scan = ring;
    while ((c = ring_get()) != '\n') {
        if (n < room - 1) dst[n++] = (char)c;
    }
    dst[n] = 0;
    return scan == ring ? n : -2;
}

ftext log_line(int k)
{
    ftext p = log_text;
    while (k-- > 0) {
        while (*p) p++;
        p++;
    }
    return p;
}

int far_equal(far char *a, const char *b)
{
    while (*a && *a == *b) { a++; b++; }
    return *a == *b;
}

int main()
{
    int lines = 0, n, guard = 0;
    far char *l;

    port.control = 0x0B;
    port.divisor = 12;
    port.status = TX_EMPTY;
    head = tail = 0;
    log_used = 0;
    while (lines < 3 && guard++ < 200) {
        line_poll(&port);
        if (rx_isr(&port) < 0) return 1;
        n = drain_line(log_text + log_used, LOGSZ - log_used);
        if (n == -2) return 2;
        if (n >= 0) {
            log_used += n + 1;
            lines++;
        }
    }
    if (lines != 3) return 3;
    if (log_used != 3 + 6 + 6) return 4;
    l = log_line(1);
    if (!far_equal(l, "ERR 7")) return 5;
    if (!far_equal(log_line(0), "OK") || !far_equal(log_line(2), "READY")) return 6;
    if (l - log_text != 3) return 7;
    if (head != tail || (port.status & RX_READY)) return 8;
    if (port.control != 0x0B || port.divisor != 12 || !(port.status & TX_EMPTY)) return 9;
    return 0;
}
