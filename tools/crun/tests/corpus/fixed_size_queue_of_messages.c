/* a mailbox of fixed-size messages between two simulated tasks: a circular array of
   structures with a header and a payload, copied field by field, and a checksum per message */
#define SLOTS 4
#define PAYLOAD 6

/* data carries no terminator; len gives the number of valid bytes, and sum covers just those. */
struct msg {
    unsigned char kind;
    unsigned char len;
    unsigned sum;
    char data[PAYLOAD];
};

/* head is the next slot to fill and tail the next to read. They are equal both when empty and when
   full, so count tells the two apart. */
struct mailbox {
    struct msg slot[SLOTS];
    unsigned char head, tail, count;
    int lost;
};

/* Static storage starts zeroed, which is already a valid empty mailbox. */
struct mailbox mb;

unsigned checksum(const char *p, int n)
{
    unsigned s = 0;
    while (n-- > 0)
        s = (s << 1 | s >> 15) ^ (unsigned char)*p++;
    return s;
}

/* A full mailbox refuses the message and counts it in lost. Text beyond PAYLOAD characters is cut,
   so "reboot!" is stored as "reboot" with len 6. */
int post(struct mailbox *m, unsigned char kind, const char *text)
{
    struct msg *e;
    int n;

    if (m->count == SLOTS) {
        m->lost++;
        return 0;
    }
    e = &m->slot[m->head];
    m->head = (m->head + 1) % SLOTS;
    m->count++;
    e->kind = kind;
    for (n = 0; n < PAYLOAD && text[n]; n++)
        e->data[n] = text[n];
    e->len = n;
    e->sum = checksum(e->data, n);
    return 1;
}

/* Returns 0 when empty, 1 for an intact message and -1 when the copied data does not match its
   sum. The slot is released in either of the last two cases. */
int fetch(struct mailbox *m, struct msg *out)
{
    struct msg *e;
    int i;

    if (!m->count)
        return 0;
    e = m->slot + m->tail;
    m->tail = (m->tail + 1) % SLOTS;
    m->count--;
    out->kind = e->kind;
    out->len = e->len;
    out->sum = e->sum;
    for (i = 0; i < e->len; i++)
        out->data[i] = e->data[i];
    return checksum(out->data, out->len) == out->sum ? 1 : -1;
}

int main()
{
    struct msg got;
    int i, r, total = 0;
    static char *texts[] = { "ping", "status", "reboot!", "", "x" };

    for (i = 0; i < 5; i++)
        post(&mb, 'A' + i, texts[i]);
    /* Five posts meet four slots, so "x" is lost. */
    if (mb.count != 4 || mb.lost != 1) return 1;
    while ((r = fetch(&mb, &got)) != 0) {
        if (r < 0) return 2;
        total += got.len;
        if (got.kind == 'C' && (got.len != 6 || got.data[5] != 't')) return 3;
    }
    if (total != 4 + 6 + 6 + 0) return 4;
    if (checksum("ab", 2) != (('a' << 1) ^ 'b')) return 5;
    post(&mb, 'Z', "zz");
    /* Changing one stored bit after posting makes the recomputed sum differ, so fetch must return
       -1. */
    mb.slot[mb.tail].data[1] ^= 1;
    if (fetch(&mb, &got) != -1 || mb.head != mb.tail) return 6;
    return 0;
}
