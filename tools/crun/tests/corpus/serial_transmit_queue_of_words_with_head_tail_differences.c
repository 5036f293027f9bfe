/* A transmit queue of words kept in a bank: the head and tail are banked pointers held in a
   structure, stepped with ++, += and -= as they wrap, and the fill level is their difference. */
#define SLOTS 8

banked int wire[SLOTS];

struct txq {
    banked int *head;   /* next word to send */
    banked int *tail;   /* next free slot */
    banked int *limit;  /* one past the last slot */
    int sent;
};

struct txq port;

int queued(struct txq *q)
{
    int n;
    n = q->tail - q->head;
    if (n < 0)
        n += SLOTS;
    return n;
}

int put(struct txq *q, int word)
{
    if (queued(q) == SLOTS - 1)
        return 0;
    *q->tail++ = word;
    if (q->tail >= q->limit)
        q->tail -= SLOTS;
    return 1;
}

int take(struct txq *q)
{
    int word;
    word = *q->head;
    ++q->head;
    if (q->head == q->limit)
        q->head = wire;
    q->sent++;
    return word;
}

/* Drops the n newest words: the tail moves back, wrapping below the start. */
void unput(struct txq *q, int n)
{
    q->tail -= n;
    if (q->tail < wire)
        q->tail += SLOTS;
}

int main()
{
    struct txq *q;
    int k, sum;
    banked int *peek;

    q = &port;
    q->head = wire;
    q->tail = wire;
    q->limit = wire + SLOTS;
    q->sent = 0;

    if (sizeof(q->head) != sizeof(banked int *)) return 1;
    if (sizeof(*q->head) != sizeof(int)) return 2;
    if (q->limit - q->head != SLOTS) return 3;

    for (k = 1; k <= 5; k++)
        if (!put(q, k * 100)) return 4;
    if (queued(q) != 5) return 5;
    if (take(q) != 100 || take(q) != 200) return 6;
    if (queued(q) != 3) return 7;

    /* fill past the end so the tail wraps */
    for (k = 6; k <= 9; k++)
        if (!put(q, k * 100)) return 8;
    if (q->tail >= q->head) return 9;
    if (q->tail != &wire[1]) return 10;
    if (queued(q) != 7) return 11;
    if (put(q, 1)) return 12;

    unput(q, 3);
    if (q->tail != wire + 6) return 13;
    if (queued(q) != 4) return 14;

    peek = q->head;
    peek += 2;
    if (*peek != 500) return 15;
    peek--;
    if (*peek-- != 400 || *peek != 300) return 16;
    if (peek != q->head) return 17;

    sum = 0;
    while (queued(q) > 0)
        sum += take(q);
    if (sum != 300 + 400 + 500 + 600) return 18;
    if (q->sent != 6) return 19;
    if (q->head != q->tail) return 20;
    return 0;
}
