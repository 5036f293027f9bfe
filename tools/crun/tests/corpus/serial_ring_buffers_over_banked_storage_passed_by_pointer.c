/* serial ring buffers: the receive and send rings keep their bytes in a banked array, each a
   window of it; the rings themselves are plain structures passed by pointer to the routines
   that put, take and peek, and a line reader copies whole lines into a near work buffer. */
#define SIZE 64

struct ring {
    banked unsigned char *buf;
    unsigned char head, tail;
    unsigned char size;
    unsigned overruns;
};

banked unsigned char storage[2 * SIZE + 300];

void ring_init(struct ring *r, banked unsigned char *at, int size)
{
    r->buf = at;
    r->head = r->tail = 0;
    r->size = (unsigned char)size;
    r->overruns = 0;
}

int ring_count(struct ring *r)
{
    return (r->head + r->size - r->tail) % r->size;
}

int ring_put(struct ring *r, int c)
{
    unsigned char next = (unsigned char)((r->head + 1) % r->size);
    if (next == r->tail) { r->overruns++; return 0; }
    r->buf[r->head] = (unsigned char)c;
    r->head = next;
    return 1;
}

int ring_take(struct ring *r)
{
    int c;
    if (r->head == r->tail) return -1;
    c = r->buf[r->tail];
    r->tail = (unsigned char)((r->tail + 1) % r->size);
    return c;
}

int ring_peek(struct ring *r, int at)
{
    return *(r->buf + (r->tail + at) % r->size);
}

/* copies one line, without its end, and gives its length or -1 while none is whole */
int read_line(struct ring *r, char near *line, int room)
{
    int i, n = ring_count(r);
    for (i = 0; i < n; i++)
        if (ring_peek(r, i) == '\n') break;
    if (i == n) return -1;
    for (n = 0; n < i && n < room - 1; n++) line[n] = (char)ring_take(r);
    while (n < i) { ring_take(r); i--; }
    ring_take(r);
    line[n] = 0;
    return n;
}

int main()
{
    struct ring rx, tx;
    char line[16];
    const char *msg = "HELLO\nAT+RESET\nOK\n";
    unsigned long sum = 0;
    int i, c;
    ring_init(&rx, storage, SIZE);
    ring_init(&tx, &storage[SIZE + 300], SIZE);
    for (i = 0; msg[i]; i++) ring_put(&rx, msg[i]);
    if (ring_count(&rx) != 18) return 1;
    if (read_line(&rx, line, sizeof line) != 5 || line[0] != 'H' || line[4] != 'O') return 2;
    if (read_line(&rx, line, sizeof line) != 8 || line[2] != '+' || line[8] != 0) return 3;
    if (read_line(&rx, line, sizeof line) != 2 || read_line(&rx, line, sizeof line) != -1) return 4;
    /* echo each byte with its place, past the end of the ring and around */
    for (i = 0; i < 200; i++) {
        ring_put(&tx, 'a' + i % 26);
        if (i % 3 == 2) {
            while ((c = ring_take(&tx)) >= 0) sum = sum * 31UL + (unsigned)c;
        }
    }
    while ((c = ring_take(&tx)) >= 0) sum = sum * 31UL + (unsigned)c;
    {
        unsigned long expect = 0;
        for (i = 0; i < 200; i++) expect = expect * 31UL + (unsigned)('a' + i % 26);
        if (sum != expect) return 5;
    }
    /* a full ring counts what it drops */
    for (i = 0; i < SIZE + 5; i++) ring_put(&tx, i);
    if (tx.overruns != 6 || ring_count(&tx) != SIZE - 1) return 6;
    if (ring_peek(&tx, SIZE - 2) != SIZE - 2) return 7;
    if (storage[SIZE + 300 + tx.tail] != ring_peek(&tx, 0)) return 8;
    if (rx.overruns != 0) return 9;
    return 0;
}
