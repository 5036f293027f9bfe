/* A function keeps its handlers in static variables of a banked handler type, one of them
   declared banked, and hands out their addresses, as plain pointers and through a banked
   one: callers install and call through them, and the addresses compare as the same slot
   each time. */
typedef banked int (*handler)(int);

banked int marks[2];
banked int *markp;
banked handler *last_slot;

banked int square(int v) { return v * v; }
int negate(int v) { return -v; }

int touched(void)
{
    banked int *p = &marks[1];
    return p == markp;
}

handler *slot(int k)
{
    static handler first;
    static banked handler second;
    last_slot = k ? &second : &first;
    touched();
    if (k) return &second;
    return &first;
}

int call_last(int v)
{
    touched();
    return (*last_slot)(v);
}

int main()
{
    handler *a;
    banked handler *b;

    markp = &marks[0];
    a = slot(0);
    *a = square;
    slot(1);
    b = last_slot;
    touched();
    *b = negate;
    if ((*slot(0))(5) != 25) return 1;
    if ((*slot(1))(5) != -5 || call_last(6) != -6) return 2;
    if (b != last_slot || a != slot(0)) return 3;
    if (slot(0) == slot(1)) return 4;
    slot(0);
    if (call_last(3) != 9 || last_slot == b) return 5;
    return 0;
}
