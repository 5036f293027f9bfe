/* a ring buffer in a bank whose cursors are banked char pointer members of a structure in
   common memory: put and get step the cursors in place and wrap them at the buffer's end,
   compare them with each other and with the buffer's bounds; a serial line is fed through it. */
#define SIZE 8

struct ring {
    banked char *head;
    banked char *tail;
    banked char *start;
    banked char *end;
    int count;
    int dropped;
};

banked char store[SIZE];
struct ring rx;

void ring_init(struct ring *r, banked char *buf, int size)
{
    r->start = buf;
    r->end = buf + size;
    r->head = buf;
    r->tail = buf;
    r->count = 0;
    r->dropped = 0;
}

int ring_put(struct ring *r, char c)
{
    if (r->count == SIZE) {
        r->dropped++;
        return 0;
    }
    *r->head++ = c;
    if (r->head == r->end) r->head = r->start;
    r->count++;
    return 1;
}

int ring_get(struct ring *r)
{
    int c;
    if (r->count == 0) return -1;
    c = *r->tail++;
    if (r->tail >= r->end) r->tail -= SIZE;
    r->count--;
    return c;
}

/* the bytes waiting, counted from the cursors themselves */
int waiting(struct ring *r)
{
    if (r->count == SIZE) return SIZE;
    if (r->head >= r->tail) return r->head - r->tail;
    return SIZE - (r->tail - r->head);
}

int checksum(char *line, int n)
{
    int s = 0;
    while (n--) s = (s << 1) ^ *line++;
    return s;
}

int main()
{
    char line[24];
    char *feed = "HELLO,WORLD;SEND 42";
    int n = 0, i, c;
    ring_init(&rx, store, SIZE);
    if (rx.end - rx.start != SIZE) return 1;
    /* three bytes come in for every two read */
    while (*feed) {
        for (i = 0; i < 3 && *feed; i++) ring_put(&rx, *feed++);
        if (waiting(&rx) != rx.count) return 2;
        for (i = 0; i < 2; i++) {
            c = ring_get(&rx);
            if (c >= 0) line[n++] = (char)c;
        }
    }
    while ((c = ring_get(&rx)) >= 0) line[n++] = (char)c;
    line[n] = 0;
    if (n != 19) return 3;
    if (line[0] != 'H' || line[18] != '2' || line[11] != ';') return 4;
    if (checksum(line, n) != checksum("HELLO,WORLD;SEND 42", 19)) return 5;
    if (rx.dropped != 0 || rx.count != 0) return 6;
    if (rx.head != rx.tail) return 7;
    /* an overflow drops what does not fit */
    for (i = 0; i < 10; i++) ring_put(&rx, (char)('a' + i));
    if (rx.dropped != 2 || waiting(&rx) != SIZE) return 8;
    if (ring_get(&rx) != 'a') return 9;
    /* the slot freed is the one the head points at, just behind the tail */
    if (rx.tail - rx.head != 1 && rx.head - rx.tail != SIZE - 1) return 10;
    ring_put(&rx, 'Z');
    for (i = 0; i < 7; i++) c = ring_get(&rx);
    if (c != 'h' || ring_get(&rx) != 'Z' || ring_get(&rx) != -1) return 11;
    return 0;
}
