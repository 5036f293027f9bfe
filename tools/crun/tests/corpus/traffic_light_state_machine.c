/* table-driven state machine for a pedestrian crossing, with timers and an event log */
#define S_GREEN 0
#define S_AMBER 1
#define S_RED 2
#define S_WALK 3
#define S_FLASH 4

#define E_TICK 0
#define E_BUTTON 1
#define E_FAULT 2

struct transition {
    unsigned char next[3];      /* by event */
    unsigned char duration;     /* ticks before a tick event moves on */
    char lamp;
};

static const struct transition machine[5] = {
    { { S_AMBER, S_AMBER, S_FLASH }, 20, 'G' },
    { { S_RED, S_AMBER, S_FLASH }, 3, 'A' },
    { { S_WALK, S_RED, S_FLASH }, 2, 'R' },
    { { S_GREEN, S_WALK, S_FLASH }, 8, 'W' },
    { { S_FLASH, S_FLASH, S_GREEN }, 0, 'F' }
};

struct crossing {
    unsigned char state;
    unsigned char timer;
    char log[32];
    /* Points at the log's terminating zero; it must be set to the log's start before the first
       enter(). */
    char *lp;
    int button_waiting;
};

void enter(struct crossing *c, int s)
{
    c->state = s;
    c->timer = machine[s].duration;
    /* The last byte is kept for the zero, so 31 lamps fit; later ones are dropped while the state
       still changes. */
    if (c->lp < c->log + sizeof c->log - 1)
        *c->lp++ = machine[s].lamp;
    *c->lp = 0;
}

void event(struct crossing *c, int e)
{
    const struct transition *t = &machine[c->state];

    switch (e) {
    case E_BUTTON:
        if (c->state == S_GREEN) {
            c->button_waiting = 1;
            /* Only shortens the wait: with 3 ticks left, a press leaves the timer at 3. */
            if (c->timer > 5)
                c->timer = 5;
        }
        return;
    case E_TICK:
        if (c->state == S_FLASH)
            return;
        /* Testing the timer first keeps a zero from wrapping to 255. A duration of 3 lets two
           ticks return here and the third move on. */
        if (c->timer && --c->timer)
            return;
        /* Without a request green starts its time again here, not through enter(), so no second
           'G' is logged. */
        if (c->state == S_GREEN && !c->button_waiting) {
            c->timer = t->duration;
            return;
        }
        if (c->state == S_AMBER)
            c->button_waiting = 0;
        /* fall through */
    default:
        /* A fault comes straight here whatever the timer holds; t still refers to the state being
           left. */
        enter(c, t->next[e]);
    }
}

int same(const char *a, const char *b)
{
    while (*a == *b) {
        if (!*a)
            return 1;
        a++;
        b++;
    }
    return 0;
}

int main()
{
    struct crossing x;
    int i;

    x.lp = x.log;
    x.button_waiting = 0;
    enter(&x, S_GREEN);
    for (i = 0; i < 50; i++)
        event(&x, E_TICK);
    if (x.state != S_GREEN || !same(x.log, "G")) return 1;
    /* After 50 ticks green has restarted twice and has 10 left; the press cuts that to 5. */
    event(&x, E_BUTTON);
    for (i = 0; i < 5; i++)
        event(&x, E_TICK);
    if (x.state != S_AMBER || x.timer != 3) return 2;
    for (i = 0; i < 3 + 2 + 8; i++)
        event(&x, E_TICK);
    if (!same(x.log, "GARWG") || x.button_waiting) return 3;
    event(&x, E_FAULT);
    for (i = 0; i < 10; i++)
        event(&x, i & 1 ? E_BUTTON : E_TICK);
    if (x.state != S_FLASH || !same(x.log, "GARWGF")) return 4;
    event(&x, E_FAULT);
    if (x.state != S_GREEN || x.timer != 20) return 5;
    return 0;
}
