/* A function keeps its banked handlers in a static table of the handler's type name, filled on
   the first call; each call reaches an entry through its address. */
typedef banked int (*handler)(int);

banked int sq(int v) { return v * v; }
int inc(int v) { return v + 1; }
int dbl(int v) { return v * 2; }

int run(int k, int v)
{
    static handler keys[4];
    handler *p;
    if (keys[0] == 0) {
        keys[0] = inc;
        keys[1] = dbl;
        keys[2] = sq;
        keys[3] = dbl;
    }
    p = &keys[k];
    return (*p)(v);
}

int main()
{
    if (run(1, 5) != 10) return 1;
    if (run(2, 5) != 25) return 2;
    if (run(0, 5) != 6) return 3;
    return 0;
}
