/* A small key dispatcher: its handlers are kept as banked function pointers (a type name for
   them), and the functions that walk the table take and return pointers to its entries. */
typedef banked int (*handler)(int);

int inc(int v) { return v + 1; }
int dbl(int v) { return v * 2; }
banked int sq(int v) { return v * v; }

handler *next(handler *s);
handler *skip(handler *s, int n) { return s + n; }
banked handler *last(handler *s, int n) { return &s[n - 1]; }

handler *next(handler *s) { return s + 1; }

int run_all(handler *from, handler *to, int v)
{
    while (from != to) {
        v = (*from)(v);
        from = next(from);
    }
    return v;
}

int main()
{
    handler keys[4];
    handler *h;
    keys[0] = inc;
    keys[1] = dbl;
    keys[2] = sq;
    keys[3] = inc;
    h = next(keys);
    if ((*h)(5) != 10) return 1;
    h = skip(keys, 2);
    if (h[0](3) != 9) return 2;
    if ((*next(h))(3) != 4) return 3;
    if (next(keys)[1](4) != 16) return 4;
    h = last(keys, 4);
    if (h != &keys[3]) return 5;
    *h = dbl;
    if (keys[3](7) != 14) return 6;
    if (run_all(keys, skip(keys, 4), 1) != 32) return 7;
    return 0;
}
