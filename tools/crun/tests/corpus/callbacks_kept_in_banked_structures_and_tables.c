/* an event dispatcher keeps its handlers in a banked table of structures and a banked
   table of function pointers; events are looked up by code, called through a banked
   structure pointer, and a handler is swapped in place. */
struct handler {
    int code;
    int (*fn)(int);
    int calls;
};

typedef int (*action)(int);
typedef banked struct handler *href;

banked struct handler handlers[4];
banked action fallbacks[3];
int total;

int add_one(int v) { total += 1; return v + 1; }
int twice(int v) { total += 2; return v * 2; }
int negate(int v) { total += 3; return -v; }
int keep(int v) { return v; }

href lookup(int code)
{
    int i;
    for (i = 0; i < 4; i++)
        if (handlers[i].code == code) return &handlers[i];
    return 0;
}

int dispatch(int code, int v)
{
    href h = lookup(code);
    if (h == 0) return fallbacks[code % 3](v);
    h->calls++;
    return h->fn(v);
}

void install(banked struct handler *h, int code, int (*fn)(int))
{
    h->code = code;
    h->fn = fn;
    h->calls = 0;
}

int run_all(banked struct handler *h, int n, int v)
{
    while (n-- > 0) {
        if (h->fn) v = (*h->fn)(v);
        h++;
    }
    return v;
}

int main()
{
    banked struct handler *h;
    action a;
    banked action ba;

    install(&handlers[0], 10, add_one);
    install(&handlers[1], 20, twice);
    install(handlers + 2, 30, negate);
    install(&handlers[3], 40, 0);
    fallbacks[0] = keep;
    fallbacks[1] = twice;
    fallbacks[2] = negate;
    if (dispatch(10, 5) != 6 || dispatch(20, 5) != 10 || dispatch(30, 5) != -5) return 1;
    if (total != 6) return 2;
    if (dispatch(7, 4) != 8 || dispatch(9, 4) != 4 || dispatch(11, 4) != -4) return 3;
    h = lookup(20);
    if (h != &handlers[1] || h->calls != 1) return 4;
    h->fn = add_one;
    if (dispatch(20, 5) != 6 || handlers[1].calls != 2) return 5;
    if (run_all(handlers, 4, 3) != -5) return 6;
    a = handlers[2].fn;
    if (a(9) != -9) return 7;
    ba = fallbacks[1];
    if (ba != twice || (*ba)(7) != 14) return 8;
    if (lookup(40)->fn != 0 || lookup(50) != 0) return 9;
    return 0;
}
