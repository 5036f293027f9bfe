/* a serial driver keeps a receive ring and a transmit ring in a bank; the rings are
   structures reached through banked pointers, written and read by index with a mask,
   and a line is moved from one ring to the other through a common buffer. */
struct ring {
    unsigned char head;
    unsigned char tail;
    int dropped;
    unsigned char data[16];
};

banked struct ring rx;
banked struct ring tx;
banked int levels[8];
char line[20];

int put(banked struct ring *r, unsigned char c)
{
    unsigned char next = (unsigned char)((r->head + 1) & 15);
    if (next == r->tail) { r->dropped++; return 0; }
    r->data[r->head] = c;
    r->head = next;
    return 1;
}

int get(banked struct ring *r)
{
    int c;
    if (r->head == r->tail) return -1;
    c = r->data[r->tail];
    r->tail = (unsigned char)((r->tail + 1) & 15);
    return c;
}

int used(banked struct ring *r)
{
    return (r->head - r->tail) & 15;
}

int read_line(banked struct ring *r, char *buf, int max)
{
    int n = 0, c;
    while (n < max - 1 && (c = get(r)) >= 0 && c != '\n') buf[n++] = (char)c;
    buf[n] = 0;
    return n;
}

void record(banked int *lv, int slot, int v)
{
    lv[slot & 7] = v;
}

int main()
{
    banked struct ring *r = &rx;
    char *s;
    int i, n;

    for (s = "hi there\nok\n"; *s; s++) put(r, (unsigned char)*s);
    if (used(&rx) != 12 || rx.head != 12) return 1;
    n = read_line(r, line, 20);
    if (n != 8 || line[3] != 't' || line[8] != 0) return 2;
    for (i = 0; i < n; i++) put(&tx, (unsigned char)(line[i] - 32));
    if (used(&tx) != 8 || tx.data[0] != 'H' || tx.data[2] != 0) return 3;
    for (i = 0; i < 20; i++) put(r, (unsigned char)('a' + i));
    if (rx.dropped != 8 || used(r) != 15) return 4;
    if (read_line(r, line, 20) != 2 || line[0] != 'o') return 5;
    if (get(r) != 'a' || rx.tail != 13) return 6;
    for (i = 0; i < 10; i++) record(levels, i, used(&rx) + i);
    if (levels[0] != 19 || levels[1] != 20 || levels[7] != 18) return 7;
    r = &tx;
    if (get(r) != 'H' || r->data[r->tail] != 'I') return 8;
    return 0;
}
