/* a thermostat keeps its alarm listeners in a pool that lies in a bank: each listener is a
   callback with a banked counter as its context and a threshold; listeners are found and
   removed by comparing their callbacks, the pool closing up by whole structure moves. */
struct listener {
    /* Each callback returns its own bit (1, 2 or 4), which notify() ORs into a mask. */
    int (*on)(int reading, banked int *ctx);
    banked int *ctx;
    int threshold;
};

banked struct listener pool[6];
/* Entries 0 to used - 1 are live, kept in order of subscription. */
int used;
banked int counters[4];
int log_sum;

int count_hot(int reading, banked int *ctx) { *ctx += 1; return 1; }
int add_reading(int reading, banked int *ctx) { *ctx += reading; return 2; }
int keep_peak(int reading, banked int *ctx) { if (reading > *ctx) *ctx = reading; return 4; }

int subscribe(int (*on)(int, banked int *), banked int *ctx, int threshold)
{
    banked struct listener *l;

    /* A full pool or a null callback is refused with -1; otherwise the new slot's index is
       returned, which a later removal may shift. */
    if (used == 6 || on == 0) return -1;
    l = &pool[used];
    l->on = on;
    l->ctx = ctx;
    l->threshold = threshold;
    return used++;
}

int find(int (*on)(int, banked int *), int from)
{
    int i;
    for (i = from; i < used; i++)
        if (pool[i].on == on) return i;
    return -1;
}

int unsubscribe(int (*on)(int, banked int *))
{
    int i, gone = 0;

    /* The search restarts from 0 after each removal, so one call removes every subscription of the
       callback. */
    while ((i = find(on, 0)) >= 0) {
        /* Copying upward reads each entry before it is overwritten. Removing the last entry copies
           nothing. */
        for (; i + 1 < used; i++) pool[i] = pool[i + 1];
        used--;
        /* Closing up leaves a stale copy in the freed slot, so its callback is cleared. */
        pool[used].on = 0;
        gone++;
    }
    return gone;
}

int notify(int reading)
{
    banked struct listener *l = pool;
    int i, mask = 0;

    for (i = 0; i < used; i++, l++)
        if (reading >= l->threshold && l->on) mask |= (*l->on)(reading, l->ctx);
    return mask;
}

int main()
{
    int k;

    if (subscribe(count_hot, &counters[0], 30) != 0) return 1;
    subscribe(add_reading, counters + 1, 0);
    subscribe(keep_peak, &counters[2], 10);
    subscribe(count_hot, &counters[3], 50);
    if (subscribe(0, counters, 0) != -1 || used != 4) return 2;

    /* A reading of 20 reaches the thresholds 0 and 10 but not 30 or 50, giving 2 | 4 = 6. */
    if (notify(20) != 6) return 3;
    if (notify(40) != 7) return 4;
    if (notify(55) != 7) return 5;
    /* The sum is 20 + 40 + 55 = 115. The first hot counter saw 40 and 55, the one with threshold
       50 just 55. */
    if (counters[0] != 2 || counters[1] != 115 || counters[2] != 55 || counters[3] != 1) return 6;

    if (find(count_hot, 1) != 3 || find(keep_peak, 0) != 2) return 7;
    if (unsubscribe(count_hot) != 2 || used != 2) return 8;
    if (pool[0].on != add_reading || pool[1].on != keep_peak || pool[2].on != 0) return 9;
    if (pool[1].ctx != &counters[2] || pool[1].threshold != 10) return 10;

    k = notify(60);
    if (k != 6 || counters[0] != 2 || counters[1] != 175 || counters[2] != 60) return 11;
    if (unsubscribe(count_hot) != 0 || find(count_hot, 0) != -1) return 12;
    subscribe(count_hot, counters, 0);
    /* With 5, keep_peak stays below its threshold of 10; add_reading and the new count_hot give 2
       | 1 = 3. */
    if (notify(5) != 3 || counters[0] != 3) return 13;
    return 0;
}
