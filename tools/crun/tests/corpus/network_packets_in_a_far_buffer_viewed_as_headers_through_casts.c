/* a network driver's receive side: packets arrive back to back in a far byte buffer, each a
   header followed by its data; the parser views the bytes at its cursor as a header through a
   cast to a far structure pointer (the word after the tag) and totals the data of each kind
   in longs. */
struct header {
    unsigned char kind;
    unsigned char flags;
    unsigned length;
    unsigned seq;
};

far unsigned char rx[600];

int put_packet(int at, int kind, int seq, int length)
{
    struct header far *h = (struct header far *)(rx + at);
    int i;
    h->kind = (unsigned char)kind;
    h->flags = (unsigned char)(seq & 1);
    h->length = (unsigned)length;
    h->seq = (unsigned)seq;
    for (i = 0; i < length; i++) rx[at + (int)sizeof(struct header) + i] = (unsigned char)(seq + i);
    return at + (int)sizeof(struct header) + length;
}

int parse(far unsigned char *from, int end, long totals[3], unsigned *last_seq)
{
    int at = 0, packets = 0;
    while (at + (int)sizeof(struct header) <= end) {
        struct header far *h = (struct header far *)(from + at);
        far unsigned char *data = from + at + sizeof(struct header);
        unsigned i;
        if (h->kind > 2) return -1;
        for (i = 0; i < h->length; i++) totals[h->kind] += data[i];
        *last_seq = ((struct header far *)(from + at))->seq;
        at += (int)sizeof(struct header) + (int)h->length;
        packets++;
    }
    return packets;
}

int main()
{
    long totals[3], expect[3];
    unsigned last = 0;
    int at = 0, n, k, i;
    for (k = 0; k < 3; k++) totals[k] = expect[k] = 0;
    for (n = 0; n < 12; n++) {
        int length = 5 + n * 3;
        at = put_packet(at, n % 3, 100 + n, length);
        for (i = 0; i < length; i++) expect[n % 3] += (unsigned char)(100 + n + i);
    }
    if (at != 12 * (int)sizeof(struct header) + 12 * 5 + 3 * 66) return 1;
    n = parse(rx, at, totals, &last);
    if (n != 12 || last != 111) return 2;
    for (k = 0; k < 3; k++)
        if (totals[k] != expect[k]) return 3 + k;
    if (((struct header far *)rx)->length != 5 || ((struct header far *)(rx + sizeof(struct header) + 5))->seq != 101) return 6;
    return 0;
}
