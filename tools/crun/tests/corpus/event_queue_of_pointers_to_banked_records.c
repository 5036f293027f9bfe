/* an event scheduler: the events are records in a bank; a binary heap in common memory holds
   banked pointers to them, earliest first (the higher priority first at the same time); each
   event is fired through its function pointer member, which takes the event's banked pointer
   and may schedule more events. */
#define POOL 12

struct event {
    long time;
    char prio;
    char kind;
    int payload;
    void (*fire)(banked struct event *);
};

typedef banked struct event *event_ref;

banked struct event pool[POOL];
event_ref heap[POOL];
int heap_n, pool_n;
int ticks, spawned;
long now;
char order[16];
int norder;

int earlier(event_ref a, event_ref b)
{
    if (a->time != b->time) return a->time < b->time;
    return a->prio > b->prio;
}

void swap_slots(int i, int j)
{
    event_ref t = heap[i];
    heap[i] = heap[j];
    heap[j] = t;
}

void push(event_ref e)
{
    int i = heap_n++;
    heap[i] = e;
    while (i > 0 && earlier(heap[i], heap[(i - 1) / 2])) {
        swap_slots(i, (i - 1) / 2);
        i = (i - 1) / 2;
    }
}

event_ref pop(void)
{
    event_ref top;
    int i = 0;
    if (heap_n == 0) return 0;
    top = heap[0];
    heap[0] = heap[--heap_n];
    for (;;) {
        int l = 2 * i + 1, r = l + 1, m = i;
        if (l < heap_n && earlier(heap[l], heap[m])) m = l;
        if (r < heap_n && earlier(heap[r], heap[m])) m = r;
        if (m == i) break;
        swap_slots(i, m);
        i = m;
    }
    return top;
}

event_ref schedule(long time, char prio, char kind, int payload, void (*fire)(banked struct event *))
{
    event_ref e;
    if (pool_n == POOL) return 0;
    e = &pool[pool_n++];
    e->time = time;
    e->prio = prio;
    e->kind = kind;
    e->payload = payload;
    e->fire = fire;
    push(e);
    return e;
}

void on_tick(banked struct event *e) { ticks += e->payload; }

void on_spawn(banked struct event *e)
{
    if (e->payload > 0) {
        schedule(e->time + 5, e->prio, 's', e->payload - 1, on_spawn);
        spawned++;
    }
}

int run_until(long end)
{
    int fired = 0;
    while (heap_n > 0 && heap[0]->time <= end) {
        event_ref e = pop();
        now = e->time;
        if (norder < 15) order[norder++] = e->kind;
        e->fire(e);
        fired++;
    }
    return fired;
}

int main()
{
    banked event_ref *slot;  /* the heap lies in a bank, as its banked word says */
    int i;
    schedule(30L, 1, 'a', 3, on_tick);
    schedule(10L, 1, 'b', 4, on_tick);
    schedule(10L, 5, 'c', 2, on_spawn);
    schedule(70000L, 0, 'z', 100, on_tick);
    schedule(20L, 2, 'd', 1, on_tick);
    if (heap_n != 5 || heap[0] != &pool[2]) return 1;
    /* the heap property, read through a pointer to its banked pointers */
    for (slot = &heap[1], i = 1; i < heap_n; i++, slot++)
        if (earlier(*slot, heap[(i - 1) / 2])) return 2;
    if (run_until(25L) != 5) return 3;
    /* c@10 (priority 5) before b@10, c's child s@15, its child s@20 (priority 5) before d@20 */
    if (order[0] != 'c' || order[1] != 'b' || order[2] != 's' || order[3] != 's' || order[4] != 'd') return 4;
    if (ticks != 4 + 1 || spawned != 2) return 5;
    if (run_until(69999L) != 1) return 6;
    if (ticks != 4 + 1 + 3 || now != 30L) return 7;
    if (run_until(100000L) != 1 || ticks != 108 || now != 70000L) return 8;
    if (pop() != 0 || heap_n != 0) return 9;
    if (pool[5].time != 15L || pool[6].time != 20L || pool[6].payload != 0) return 10;
    if (pool[3].fire != on_tick || pool[5].fire != on_spawn) return 11;
    return 0;
}
