/* a network stack's receive queue: packet records lie in a bank and are queued FIFO through
   banked next pointers; each holds a banked pointer to its payload bytes (cut from one banked
   buffer) and a near pointer to a header kept outside the banks. Records are copied whole to
   and from the frame, with both kinds of pointer member in them. */
struct header {
    unsigned char port;
    unsigned char seq;
};

struct packet {
    banked unsigned char *payload;
    near struct header *hdr;
    unsigned len : 6;
    unsigned urgent : 1;
    banked struct packet *next;
};

struct queue {
    banked struct packet *head;
    banked struct packet *tail;
    int count;
};

typedef banked struct packet *pkt;

banked unsigned char buffer[256];
banked struct packet packets[8];
banked struct queue rx;
near struct header headers[8];
int buffer_used;

pkt receive(int n, int port, int seq, int len)
{
    pkt p = &packets[n];
    int i;
    p->payload = buffer + buffer_used;
    for (i = 0; i < len; i++) p->payload[i] = port + seq * i;
    buffer_used += len;
    p->hdr = &headers[n];
    p->hdr->port = port;
    p->hdr->seq = seq;
    p->len = len;
    p->urgent = port == 7;
    p->next = 0;
    if (rx.tail) rx.tail->next = p; else rx.head = p;
    rx.tail = p;
    rx.count++;
    return p;
}

pkt take(void)
{
    pkt p = rx.head;
    if (p) {
        rx.head = p->next;
        if (!rx.head) rx.tail = 0;
        rx.count--;
    }
    return p;
}

/* moves the urgent packets to the front, keeping their order and the others' */
void urgent_first(void)
{
    pkt first = 0, p, next;
    banked pkt *last_urgent = &first;
    banked pkt *link = &rx.head;
    while ((p = *link) != 0) {
        if (p->urgent) {
            *link = p->next;
            p->next = 0;
            *last_urgent = p;
            last_urgent = &p->next;
        } else link = &p->next;
    }
    if (first) {
        *last_urgent = rx.head;
        rx.head = first;
    }
    for (rx.tail = rx.head; rx.tail && rx.tail->next; rx.tail = rx.tail->next)
        ;
}

unsigned int sum_payload(struct packet *p)
{
    unsigned int s = 0;
    int i;
    for (i = 0; i < p->len; i++) s += p->payload[i];
    return s + p->hdr->port * 1000;
}

int main()
{
    struct packet copy;
    pkt p;
    int order[8], n, i;
    unsigned int total;

    rx.head = rx.tail = 0;
    rx.count = 0;
    receive(0, 3, 1, 10);
    receive(1, 7, 2, 5);
    receive(2, 4, 0, 20);
    receive(3, 7, 3, 3);
    receive(4, 5, 1, 40);
    if (rx.count != 5 || buffer_used != 78 || packets[4].payload != &buffer[38]) return 1;
    if (packets[1].payload[4] != 15 || packets[4].len != 40 || !packets[3].urgent) return 2;
    copy = packets[2];
    if (copy.hdr != &headers[2] || copy.payload[19] != 4 || copy.len != 20) return 3;
    if (sum_payload(&copy) != 4000 + 80) return 4;
    copy.hdr->seq = 9;
    copy.len = 2;
    if (headers[2].seq != 9 || packets[2].len != 20) return 5;
    urgent_first();
    for (n = 0, p = rx.head; p; p = p->next) order[n++] = p - packets;
    if (n != 5 || order[0] != 1 || order[1] != 3 || order[2] != 0 || order[4] != 4) return 6;
    if (rx.tail != &packets[4] || rx.tail->next != 0) return 7;
    p = take();
    copy = *p;
    copy.payload += 2;
    copy.len = 3;
    packets[5] = copy;
    if (packets[5].payload[0] != 11 || packets[5].hdr->port != 7 || packets[5].len != 3) return 8;
    if (sum_payload(&copy) != 7000 + 11 + 13 + 15) return 9;
    for (total = 0, i = 0; (p = take()) != 0; i++) {
        copy = *p;
        total += sum_payload(&copy);
    }
    if (i != 4 || rx.count != 0 || rx.tail != 0) return 10;
    if (total != 7000 + 7 + 10 + 13 + 3000 + 30 + 45 + 4000 + 80 + 5000 + 200 + 780) return 11;
    return 0;
}
