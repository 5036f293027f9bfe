/* a timer service: each timer holds its due tick, its period (0 for a one-shot), a callback
   and a banked void pointer to the callback's own context; the contexts lie in a bank, in
   common memory and on the stack, and a callback may cancel or re-arm its own timer. */
struct timer;
typedef void (*timer_cb)(banked struct timer *t, banked void *ctx);

struct timer {
    int due;
    int period;
    timer_cb fire;
    banked void *ctx;
    char active;
};

typedef banked struct timer *tref;

struct counter { int hits; int last; };
struct log { char marks[12]; int n; };

banked struct timer timers[5];
banked struct counter slow_count;
banked struct log trace;
int now;

void count_hit(banked struct timer *t, banked void *ctx)
{
    banked struct counter *c = ctx;
    c->hits++;
    c->last = now;
}

void mark(banked struct timer *t, banked void *ctx)
{
    banked struct log *l = ctx;
    l->marks[l->n++] = 'a' + (t - timers);
}

void stop_after_three(banked struct timer *t, banked void *ctx)
{
    banked int *left = ctx;
    if (--*left == 0) t->active = 0;
}

void speed_up(banked struct timer *t, banked void *ctx)
{
    if (t->period > 1) t->period--;
    count_hit(t, ctx);
}

tref arm(int slot, int delay, int period, timer_cb cb, banked void *ctx)
{
    tref t = &timers[slot];
    t->due = now + delay;
    t->period = period;
    t->fire = cb;
    t->ctx = ctx;
    t->active = 1;
    return t;
}

void tick(void)
{
    banked struct timer *t;
    now++;
    for (t = timers; t < timers + 5; t++) {
        if (!t->active || t->due != now) continue;
        if (t->period) t->due = now + t->period;
        else t->active = 0;
        t->fire(t, t->ctx);
    }
}

int main()
{
    int left = 3;
    struct counter fast;
    int i;

    fast.hits = fast.last = 0;
    arm(0, 5, 5, count_hit, &slow_count);
    arm(1, 1, 1, count_hit, &fast);
    arm(2, 2, 0, mark, &trace);
    arm(3, 3, 4, mark, &trace);
    arm(4, 2, 2, stop_after_three, &left);
    for (i = 0; i < 20; i++) tick();
    if (slow_count.hits != 4 || slow_count.last != 20) return 1;
    if (fast.hits != 20 || fast.last != 20) return 2;
    if (trace.n != 6 || trace.marks[0] != 'c' || trace.marks[1] != 'd') return 3;
    if (trace.marks[2] != 'd' || trace.marks[5] != 'd') return 4;
    if (left != 0 || timers[4].active || timers[2].active) return 5;
    if (timers[1].ctx != (banked void *)&fast) return 6;

    timers[1].active = 0;
    arm(1, 1, 6, speed_up, &fast)->fire(&timers[1], timers[1].ctx);
    if (fast.hits != 21 || timers[1].period != 5) return 7;
    for (i = 0; i < 12; i++) tick();
    /* the immediate call made the period 5; it fires at 21 (-> 4), 26 (-> 3) and 30 (-> 2) */
    if (fast.hits != 24 || fast.last != 30 || timers[1].period != 2) return 8;
    return 0;
}
