/* a binary min-heap of timed events driving callbacks, as a cooperative scheduler */
#define MAXEV 16

struct event {
    long when;
    int id;
    void (*fire)(int id);
};

struct queue {
    /* Entries 0 to n - 1 form the heap: the children of i are at 2i + 1 and 2i + 2, and no child
       is due before its parent. Only heap[0] is known to be the earliest; the rest is not sorted. */
    struct event heap[MAXEV];
    int n;
    long now;
};

struct queue q;
int fired[20], nfired;
long total_late;

void record(int id) { fired[nfired++] = id; }
void record_twice(int id) { record(id); record(id + 100); }

void sift_up(struct queue *pq, int i)
{
    struct event t;
    int parent;

    while (i > 0) {
        parent = (i - 1) / 2;
        /* Stopping on equal times saves a swap, but events due at the same time have no guaranteed
           firing order. */
        if (pq->heap[parent].when <= pq->heap[i].when)
            break;
        t.when = pq->heap[i].when; t.id = pq->heap[i].id; t.fire = pq->heap[i].fire;
        pq->heap[i].when = pq->heap[parent].when;
        pq->heap[i].id = pq->heap[parent].id;
        pq->heap[i].fire = pq->heap[parent].fire;
        pq->heap[parent].when = t.when; pq->heap[parent].id = t.id; pq->heap[parent].fire = t.fire;
        i = parent;
    }
}

void sift_down(struct queue *pq, int i)
{
    struct event *h = pq->heap, t;
    int c;

    for (;;) {
        c = 2 * i + 1;
        if (c >= pq->n)
            return;
        /* The earlier child must be the one that moves up, or it would end up below a later
           sibling. The bound check covers a last parent with a single child. */
        if (c + 1 < pq->n && h[c + 1].when < h[c].when)
            c++;
        if (h[i].when <= h[c].when)
            return;
        t.when = h[i].when; t.id = h[i].id; t.fire = h[i].fire;
        h[i].when = h[c].when; h[i].id = h[c].id; h[i].fire = h[c].fire;
        h[c].when = t.when; h[c].id = t.id; h[c].fire = t.fire;
        i = c;
    }
}

int schedule(struct queue *pq, long delay, int id, void (*fn)(int))
{
    struct event *e;
    if (pq->n == MAXEV)
        return 0;
    e = &pq->heap[pq->n];
    /* The delay counts from the queue's own clock. A negative one makes an event that is already
       overdue, which run_until fires and counts as late. */
    e->when = pq->now + delay;
    e->id = id;
    e->fire = fn;
    /* sift_up gets the old n, the index of the entry just filled, while n grows to include it. */
    sift_up(pq, pq->n++);
    return 1;
}

int run_until(struct queue *pq, long t)
{
    int n = 0;
    struct event *top = &pq->heap[0];
    while (pq->n && top->when <= t) {
        /* The clock jumps forward to the event's time but never back. An event due at 50 when now
           is 100 leaves the clock alone and adds 50 to total_late. */
        if (pq->now < top->when)
            pq->now = top->when;
        else
            total_late += pq->now - top->when;
        top->fire(top->id);
        n++;
        /* With n already lowered, heap[n] is the last entry, and it fills the root before sinking
           to its place. If it was the only event, it is copied onto itself and sift_down returns
           at once. */
        --pq->n;
        top->when = pq->heap[pq->n].when;
        top->id = pq->heap[pq->n].id;
        top->fire = pq->heap[pq->n].fire;
        sift_down(pq, 0);
    }
    /* The clock reaches t even when nothing was due, so later delays count from t. */
    if (pq->now < t)
        pq->now = t;
    return n;
}

int main()
{
    int i;

    schedule(&q, 70000L, 7, record);
    schedule(&q, 5, 1, record);
    schedule(&q, 300, 3, record_twice);
    schedule(&q, 40, 2, record);
    schedule(&q, 301, 4, record);
    if (q.n != 5 || q.heap[0].id != 1) return 1;
    if (run_until(&q, 100) != 2 || q.now != 100) return 2;
    if (fired[0] != 1 || fired[1] != 2) return 3;
    schedule(&q, -50, 5, record);
    if (run_until(&q, 1000) != 3) return 4;
    if (fired[2] != 5 || fired[4] != 103 || total_late != 50) return 5;
    if (run_until(&q, 69999L) != 0 || run_until(&q, 70000L) != 1) return 6;
    for (i = 0; i < MAXEV; i++)
        if (!schedule(&q, (long)(i * 37 % 11) * 1000, i, record)) return 7;
    if (schedule(&q, 1, 99, record)) return 8;
    /* Seven ids are recorded by now; sixteen more would not fit in the 20 entries of fired. */
    nfired = 0;
    run_until(&q, 100000L);
    for (i = 1; i < nfired; i++)
        if ((fired[i - 1] * 37 % 11) > (fired[i] * 37 % 11)) return 9;
    return 0;
}
