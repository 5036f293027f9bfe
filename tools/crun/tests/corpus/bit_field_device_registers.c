/* a timer described by bit-field registers (unnamed padding, a signed field), driven through pointers */
struct ctrl {
    unsigned enable : 1;
    unsigned irq : 1;
    unsigned mode : 3;
    /* Two unnamed bits fill positions 5 and 6, which puts reset on bit 7 and prescale at the start
       of the second byte. */
    unsigned : 2;
    unsigned reset : 1;
    unsigned prescale : 4;
    int : 0;
};

struct status {
    unsigned ready : 1;
    unsigned overrun : 1;
    unsigned count : 6;
    /* Four signed bits hold -8 to 7. */
    signed trim : 4;
};

struct timer {
    struct ctrl cr;
    struct status sr;
    unsigned reload;
};

struct timer timers[2];

void timer_setup(struct timer *t, int mode, int pre, unsigned reload)
{
    /* The timer is stopped first and enabled last, so the mode, prescale, reload and count change
       only while it is off. */
    t->cr.enable = 0;
    t->cr.mode = mode;
    t->cr.prescale = pre;
    t->reload = reload;
    t->sr.count = 0;
    t->cr.enable = 1;
}

int timer_tick(struct timer *t)
{
    if (!t->cr.enable)
        return 0;
    /* 63 is the largest value of the six-bit count. Overrun records the wrap and stays set,
       because neither later ticks nor timer_setup clear it. */
    if (t->sr.count == 63) {
        t->sr.overrun = 1;
        t->sr.count = 0;
    } else
        t->sr.count++;
    /* Computed after the step, so ready drops back to 0 when the count wraps. */
    t->sr.ready = t->sr.count >= 8;
    return t->sr.count;
}

unsigned raw_word(void *p)
{
    unsigned char *b = p;
    /* a char shifted stays a char in this dialect: widen first */
    return b[0] | ((unsigned)b[1] << 8);
}

int main()
{
    struct timer *t = &timers[1];
    int i;

    timer_setup(t, 5, 9, 1000);
    if (t->cr.mode != 5 || t->cr.prescale != 9 || !t->cr.enable) return 1;
    /* enable bit 0, mode bits 2-4, prescale bits 8-11 */
    if (raw_word(&t->cr) != (1 | 5 << 2 | 9 << 8)) return 2;
    for (i = 0; i < 10; i++)
        timer_tick(t);
    if (t->sr.count != 10 || !t->sr.ready || t->sr.overrun) return 3;
    for (i = 0; i < 54; i++)
        timer_tick(t);
    /* 10 + 54 makes 64 ticks: the 63rd reaches 63 and the 64th wraps to 0. */
    if (t->sr.count != 0 || !t->sr.overrun || t->sr.ready) return 4;
    t->sr.trim = -3;
    if (t->sr.trim != -3) return 5;
    t->sr.trim += 10;
    if (t->sr.trim != 7) return 6;
    /* 7 + 1 is 1000 in binary, which a signed four-bit field reads back as -8. */
    t->sr.trim++;
    if (t->sr.trim != -8) return 7;
    t->cr.reset = 1;
    if (raw_word(&t->cr) != (1 | 5 << 2 | 1 << 7 | 9 << 8)) return 8;
    /* Static storage starts at zero, so the other timer is disabled and its tick returns 0 without
       counting. */
    if (timers[0].cr.enable || timer_tick(&timers[0])) return 9;
    if (sizeof(struct ctrl) % 2 || sizeof(struct timer) != 2 * sizeof(struct ctrl) + sizeof(unsigned)) return 10;
    return 0;
}
