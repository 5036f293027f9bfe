/* ring buffer filled from a simulated device, read back as lines */
#define RSIZE 16

struct ring {
    unsigned char buf[RSIZE];
    /* head is the next slot to write and tail the next to read. Equal cursors mean empty, so one
       slot stays unused and the ring holds at most 15 bytes. */
    unsigned char head, tail;
    int dropped;
};

struct device {
    const char *data;
    int pos;
};

struct ring rx;
struct device dev;

int ring_put(struct ring *r, unsigned char c)
{
    unsigned char nh = (r->head + 1) & (RSIZE - 1);
    if (nh == r->tail) {
        r->dropped++;
        return 0;
    }
    r->buf[r->head] = c;
    r->head = nh;
    return 1;
}

int ring_get(struct ring *r)
{
    int c;
    if (r->head == r->tail)
        return -1;
    /* The buffer is unsigned, so a stored 0xFF returns as 255 and can't be mistaken for the empty
       result -1. */
    c = r->buf[r->tail++];
    r->tail &= RSIZE - 1;
    return c;
}

int ring_count(struct ring *r)
{
    /* The mask undoes wrapping: head 2 and tail 14 give -12 & 15 = 4. */
    return (r->head - r->tail) & (RSIZE - 1);
}

/* the "interrupt": moves up to n bytes from the device */
void poll(int n)
{
    /* pos advances only after a successful put, so a refused byte is offered again by a later
       poll. */
    while (n-- > 0 && dev.data[dev.pos])
        if (ring_put(&rx, dev.data[dev.pos]))
            dev.pos++;
}

/* Returns the stored length, 0 for a blank line, and -1 only when input ends with nothing stored. */
int read_line(char *line, int max)
{
    int c, n = 0;

    for (;;) {
        if (ring_count(&rx) == 0) {
            poll(5);
            if (ring_count(&rx) == 0) {
                line[n] = 0;
                return n ? n : -1;
            }
        }
        c = ring_get(&rx);
        if (c == '\n')
            break;
        /* Excess characters are still consumed up to the newline, so they can't start the next
           line. */
        if (n < max - 1)
            line[n++] = c;
    }
    line[n] = 0;
    return n;
}

int str_to_int(const char *s)
{
    int v = 0, neg = 0;
    if (*s == '-')
        neg = 1, s++;
    while (*s >= '0' && *s <= '9')
        v = v * 10 + *s++ - '0';
    return neg ? -v : v;
}

int main()
{
    char line[12];
    int n, sum = 0, lines = 0, longest = 0;

    dev.data = "12\n-40\n\n30000\n7777777777777777\n5";
    dev.pos = 0;
    while ((n = read_line(line, sizeof line)) >= 0) {
        lines++;
        if (n > longest)
            longest = n;
        /* Skips the truncated run of sevens, which would overflow a 16-bit int. */
        if (n < 6)
            sum += str_to_int(line);
    }
    if (lines != 6) return 1;
    if (sum != 12 - 40 + 30000 + 5) return 2;
    if (longest != 11) return 3;
    if (rx.dropped != 0) return 4;
    for (n = 0; n < 20; n++)
        ring_put(&rx, n);
    if (rx.dropped != 5 || ring_count(&rx) != 15) return 5;
    if (ring_get(&rx) != 0 || ring_get(&rx) != 1) return 6;
    return 0;
}
