/* A local table of banked handlers (a type name for banked function pointers) lies on the
   stack: the addresses of its entries are kept in plain pointers to them, passed on and
   compared, and the handlers are called and replaced through them. */
typedef banked int (*handler)(int);

int inc(int v) { return v + 1; }
int dbl(int v) { return v * 2; }
banked int sq(int v) { return v * v; }

int call_at(handler *slot, int v) { return (*slot)(v); }
void replace(handler *slot, handler h) { *slot = h; }

int main()
{
    handler loc[3];
    handler *slot;
    int k;
    loc[0] = inc;
    loc[1] = dbl;
    loc[2] = sq;
    slot = &loc[2];
    if ((*slot)(4) != 16) return 1;
    for (k = 0; k < 3; k++) {
        slot = &loc[k];
        if (slot - loc != k) return 2;
    }
    if (call_at(&loc[1], 6) != 12) return 3;
    k = 0;
    if (call_at(&loc[k], 6) != 7) return 4;
    replace(&loc[0], sq);
    if (loc[0](5) != 25) return 5;
    slot = &loc[1];
    if (slot != loc + 1) return 6;
    replace(slot, inc);
    if (loc[1](5) != 6) return 7;
    return 0;
}
