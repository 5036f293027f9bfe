/* a timer scheduler: pending events lie in a binary heap kept in a banked array, ordered by
   their long due times; each event holds a banked callback and a banked pointer to its
   data, and firing one may schedule the next; the clock runs past 65535 ticks. */
#define MAXEV 24

struct event;
typedef banked void (*fire_fn)(banked struct event *, long);

struct event {
    long due;
    fire_fn fire;
    banked int *data;
    int period;
};

struct sched {
    banked struct event *heap;
    int n;
    long fired;
};

banked struct event heap_store[MAXEV];
banked int counters[4];
struct sched s;

void swap_events(banked struct event *a, banked struct event *b)
{
    struct event t = *a;
    *a = *b;
    *b = t;
}

/* The new event goes into slot n and rises while its parent, at (i - 1) / 2, is due strictly
   later, so the earliest stays in slot 0. The caller must keep n below MAXEV. */
void push(struct sched *q, long due, fire_fn f, banked int *data, int period)
{
    int i = q->n++;
    q->heap[i].due = due;
    q->heap[i].fire = f;
    q->heap[i].data = data;
    q->heap[i].period = period;
    while (i > 0 && q->heap[(i - 1) / 2].due > q->heap[i].due) {
        swap_events(&q->heap[(i - 1) / 2], q->heap + i);
        i = (i - 1) / 2;
    }
}

void pop(struct sched *q, struct event *out)
{
    int i = 0;
    *out = q->heap[0];
    /* n drops first, so the index is that of the last event; with a single event, slot 0 is copied
       onto itself and the loop ends at once. */
    q->heap[0] = q->heap[--q->n];
    for (;;) {
        int l = 2 * i + 1, m = i;
        if (l < q->n && q->heap[l].due < q->heap[m].due) m = l;
        /* Compared with m, not i, so that m ends as the earliest of the parent and both children. */
        if (l + 1 < q->n && q->heap[l + 1].due < q->heap[m].due) m = l + 1;
        if (m == i) break;
        swap_events(q->heap + i, q->heap + m);
        i = m;
    }
}

banked void tick(banked struct event *e, long now) { ++*e->data; }
banked void repeat(banked struct event *e, long now)
{
    *e->data += 1;
    /* The counter ends the chain: with period 20000 it fires at 100, 20100, 40100, 60100 and
       80100. The push goes to s, so run_until must be working on s. */
    if (*e->data < 5) push(&s, now + e->period, e->fire, e->data, e->period);
}

long run_until(struct sched *q, long end)
{
    struct event e;
    long last = 0;
    while (q->n > 0 && q->heap[0].due <= end) {
        /* The event is copied out before it fires, because its callback may push and so move the
           heap's slots. */
        pop(q, &e);
        if (e.due < last) return -1;
        last = e.due;
        e.fire(&e, e.due);
        q->fired++;
    }
    return last;
}

int main()
{
    int i;
    s.heap = heap_store;
    s.n = 0;
    s.fired = 0;
    for (i = 0; i < 4; i++) counters[i] = 0;
    push(&s, 70000L, tick, &counters[0], 0);
    push(&s, 100L, repeat, &counters[1], 20000);
    push(&s, 65535L, tick, counters + 2, 0);
    push(&s, 65536L, tick, counters + 2, 0);
    for (i = 0; i < 10; i++) push(&s, 1000L * (10 - i), tick, &counters[3], 0);
    if (s.n != 14) return 1;
    if (run_until(&s, 65535L) != 65535L) return 2;
    /* The end time is inclusive, so 65535 has fired while 65536 waits; repeat has run four times,
       with 80100 still pending. */
    if (counters[3] != 10 || counters[2] != 1 || counters[1] != 4 || counters[0] != 0) return 3;
    if (run_until(&s, 200000L) != 80100L) return 4;
    if (counters[0] != 1 || counters[1] != 5 || counters[2] != 2 || s.n != 0) return 5;
    if (s.fired != 10 + 2 + 1 + 5) return 6;
    return 0;
}
