/* topics with listeners: each listener is a banked function with a banked context of its own
   type (a counter, a maximum tracker, a small log), kept behind a banked void pointer; a
   publisher notifies a topic's listeners in order and one listener may unsubscribe itself. */
typedef banked void *bctx;
typedef banked int (*blisten)(bctx ctx, int topic, int value);

struct listener {
    blisten fn;
    bctx ctx;
};

struct counter { int calls; int total; };
struct maximum { int best; int topic; };
struct log { unsigned char used; int items[4]; };

banked struct counter counters[2];
banked struct maximum peak[1];
banked struct log logs[1];

struct listener subs[2][3];
unsigned char sub_count[2];

banked int count_it(bctx ctx, int topic, int value)
{
    banked struct counter *c = ctx;
    c->calls++;
    c->total += value;
    return 1;
}

banked int track_max(bctx ctx, int topic, int value)
{
    banked struct maximum *m = (banked struct maximum *)ctx;
    if (value > m->best) {
        m->best = value;
        m->topic = topic;
    }
    return 1;
}

/* keeps the first four values, then asks to be dropped from each topic */
banked int log_it(bctx ctx, int topic, int value)
{
    banked struct log *l = ctx;
    if (l->used == 4) return 0;
    l->items[l->used++] = topic * 100 + value;
    return l->used < 4;
}

void subscribe(int topic, blisten fn, bctx ctx)
{
    struct listener *s = &subs[topic][sub_count[topic]++];
    s->fn = fn;
    s->ctx = ctx;
}

int publish(int topic, int value)
{
    int i = 0, told = 0;
    while (i < sub_count[topic]) {
        struct listener *s = &subs[topic][i];
        told++;
        if (s->fn(s->ctx, topic, value)) {
            i++;
        } else {
            subs[topic][i] = subs[topic][--sub_count[topic]];
        }
    }
    return told;
}

int main()
{
    static const int values[] = { 5, -3, 12, 7, 9, 1 };
    int i, told = 0;
    counters[0].calls = counters[0].total = 0;
    counters[1].calls = counters[1].total = 0;
    peak[0].best = -100;
    peak[0].topic = -1;
    logs[0].used = 0;
    subscribe(0, count_it, &counters[0]);
    subscribe(0, log_it, logs);
    subscribe(1, track_max, peak);
    subscribe(1, count_it, counters + 1);
    subscribe(1, log_it, &logs[0]);
    for (i = 0; i < 6; i++) told += publish(i & 1, values[i]);
    /* topic 0 gets 5, 12, 9; topic 1 gets -3, 7, 1; the log drops out of each topic once it holds four values */
    if (counters[0].calls != 3 || counters[0].total != 26) return 1;
    if (counters[1].calls != 3 || counters[1].total != 5) return 2;
    if (peak[0].best != 7 || peak[0].topic != 1) return 3;
    if (logs[0].used != 4 || logs[0].items[0] != 5 || logs[0].items[1] != 97 || logs[0].items[2] != 12 || logs[0].items[3] != 107) return 4;
    if (sub_count[0] != 1 || sub_count[1] != 2 || told != 2 + 3 + 2 + 3 + 2 + 2) return 5;
    if (subs[1][0].fn != track_max || subs[1][1].ctx != (bctx)&counters[1]) return 6;
    if (sizeof(int) == 2 && (sizeof(struct listener) != 6 || sizeof(bctx) != 3)) return 7;
    return 0;
}
