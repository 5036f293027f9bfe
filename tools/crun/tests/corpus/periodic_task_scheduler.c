/* A cooperative scheduler: a table of tasks with periods, tick counters stepped and compared in
   one expression (++t->ticks == t->period), run counts kept by the tasks, a ready queue in a ring
   buffer with head and tail stepped inside the index, and a walk with t++-> over the table. */
struct task {
    int period;
    int ticks;
    int runs;
    char id;
    char enabled;
};

struct ring {
    char slot[8];
    int head;
    int tail;
    int count;
};

struct task tasks[4];
struct ring ready;
char trace[40];
int ntrace;

void put(struct ring *q, char id)
{
    q->slot[q->tail++ & 7] = id;
    q->count++;
}

int take(struct ring *q)
{
    if (q->count == 0) return -1;
    --q->count;
    return (int)q->slot[q->head++ & 7];
}

int tick_all()
{
    struct task *t;
    int due;
    due = 0;
    for (t = tasks; t < tasks + 4; t++) {
        if (!t->enabled) continue;
        if (++t->ticks == t->period) {
            t->ticks = 0;
            put(&ready, t->id);
            due++;
        }
    }
    return due;
}

void run_ready()
{
    int id;
    while ((id = take(&ready)) >= 0) {
        tasks[id - 'A'].runs += 1;
        if (ntrace < 40) trace[ntrace++] = (char)id;
    }
}

int main()
{
    struct task *t;
    int i, total, due;
    char *names;
    names = "ABCD";
    t = tasks;
    for (i = 0; i < 4; i++) {
        t->period = i + 2;
        t->ticks = 0;
        t->runs = 0;
        t->enabled = i != 2;
        t++->id = names[i];
    }
    due = 0;
    for (i = 0; i < 12; i++) {
        due += tick_all();
        run_ready();
    }
    if (due != 6 + 4 + 2) return 1;
    if (tasks[0].runs != 6 || tasks[1].runs != 4 || tasks[2].runs != 0 || tasks[3].runs != 2) return 2;
    if (ntrace != 12) return 3;
    if (trace[0] != 'A' || trace[1] != 'B' || trace[2] != 'A' || trace[3] != 'D') return 4;
    t = tasks;
    total = 0;
    while (t < tasks + 4) total += t++->runs;
    if (total != 12) return 5;
    if (ready.head != 12 || ready.tail != 12 || ready.count != 0) return 6;
    t = &tasks[3];
    if (t--->period != 5 || t->period != 4) return 7;
    return 0;
}
