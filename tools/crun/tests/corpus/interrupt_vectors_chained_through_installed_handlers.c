/* interrupt vectors kept as banked function pointers: installing a handler returns the one
   it replaces, which the new handler keeps and calls on (a chain); a handler may claim the
   interrupt and stop the chain, and removing a handler from the middle of a chain
   re-points the handler above it. */
typedef banked int (*isr)(int source);

#define NVEC 3
#define TIMER 0
#define SERIAL 1
#define KEYS 2

isr vectors[NVEC];
int ticks, bytes, keys, spurious;

struct hook {
    isr handler;
    isr next;
};
struct hook hooks[4];

banked int default_isr(int source) { spurious++; return 0; }
banked int timer_isr(int source) { ticks++; return hooks[0].next(source); }
banked int serial_isr(int source)
{
    if (source == 0x55) { bytes++; return 1; }
    return hooks[1].next(source);
}
banked int key_isr(int source)
{
    if (source >= 'a' && source <= 'z') { keys++; return 1; }
    return (*hooks[2].next)(source);
}
banked int watchdog_isr(int source) { ticks += 100; return hooks[3].next(source); }

isr install(int vec, isr h)
{
    isr old = vectors[vec];
    vectors[vec] = h;
    return old;
}

void hook_in(int vec, int slot, isr h)
{
    hooks[slot].handler = h;
    hooks[slot].next = install(vec, h);
}

/* takes the handler of a slot out of the chain of a vector */
int unhook(int vec, int slot)
{
    int i;
    if (vectors[vec] == hooks[slot].handler) {
        vectors[vec] = hooks[slot].next;
        return 1;
    }
    for (i = 0; i < 4; i++)
        if (hooks[i].handler && hooks[i].next == hooks[slot].handler) {
            hooks[i].next = hooks[slot].next;
            return 1;
        }
    return 0;
}

int trigger(int vec, int source)
{
    return vectors[vec](source);
}

int main()
{
    int i;
    banked isr *v;

    for (v = vectors; v < vectors + NVEC; v++) *v = default_isr;
    if (trigger(TIMER, 0) != 0 || spurious != 1) return 1;
    hook_in(TIMER, 0, timer_isr);
    hook_in(SERIAL, 1, serial_isr);
    hook_in(KEYS, 2, key_isr);
    hook_in(TIMER, 3, watchdog_isr);
    if (hooks[3].next != timer_isr || hooks[0].next != default_isr) return 2;
    for (i = 0; i < 3; i++) trigger(TIMER, i);
    if (ticks != 303 || spurious != 4) return 3;
    if (trigger(SERIAL, 0x55) != 1 || trigger(SERIAL, 0x54) != 0 || bytes != 1 || spurious != 5) return 4;
    if (trigger(KEYS, 'q') != 1 || trigger(KEYS, 'Q') != 0 || keys != 1 || spurious != 6) return 5;
    if (!unhook(TIMER, 0) || hooks[3].next != default_isr) return 6;
    trigger(TIMER, 0);
    if (ticks != 403 || spurious != 7) return 7;
    if (!unhook(TIMER, 3) || vectors[TIMER] != default_isr || unhook(SERIAL, 2)) return 8;
    trigger(TIMER, 0);
    if (ticks != 403 || spurious != 8) return 9;
    if (install(KEYS, 0) != key_isr || vectors[KEYS] != 0) return 10;
    return 0;
}
