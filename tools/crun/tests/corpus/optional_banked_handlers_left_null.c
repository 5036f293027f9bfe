/* Optional event handlers in banked functions: a flag picks a handler or none (the null pointer
   on either side, written plainly or cast), kept in banked pointers to function by assignment,
   initialisation, a parameter, a structure member and a table, and called only where one was
   picked. */
typedef banked int (*handler)(int);
banked int on_key(int v) { return v + 4; }
banked int on_tick(int v) { return v + 5; }
struct slot { handler h; int fired; };
handler table[2] = { on_key, on_tick };
int fire(handler h, int v) { return h ? h(v) : -1; }
handler choose(int k) { return k ? on_key : 0; }
int main()
{
    int k = 1;
    handler a = k ? on_key : 0;
    handler b = !k ? 0 : on_tick;
    handler c;
    struct slot s;
    if (a(1) != 5 || b(1) != 6) return 1;
    c = !k ? on_key : 0;
    if (c != 0) return 2;
    c = k ? 0 : on_tick;
    if (c) return 3;
    if (fire(k ? on_key : 0, 2) != 6) return 4;
    if (fire(k ? 0 : on_tick, 2) != -1) return 5;
    if (choose(1)(3) != 7 || choose(0) != 0) return 6;
    s.h = on_tick;
    s.fired = 0;
    s.h = k ? s.h : 0;
    if (s.h(2) != 7) return 7;
    c = on_key;
    c = k ? c : 0;
    if (c(0) != 4) return 8;
    table[0] = !k ? on_key : 0;
    if (table[0] || table[1](0) != 5) return 9;
    c = k ? on_tick : (handler)0;
    if (c(1) != 6) return 10;
    c = !k ? (handler)0 : on_key;
    if (c(1) != 5) return 11;
    c = !k ? on_key : (void *)0;
    if (c) return 12;
    return (k ? on_tick : 0) == 0;
}
