/* Handlers picked by a flag between two functions of the common code, or between one and no
   handler at all, kept in banked pointers to function: assigned, initialised, passed and
   returned, then called through the banked call. */
typedef banked int (*handler)(int);

int twice(int v) { return v * 2; }
int thrice(int v) { return v * 3; }
banked int squared(int v) { return v * v; }

handler current;

int apply(handler h, int v)
{
    if (h == 0) return -1;
    return h(v);
}

handler choose(int k)
{
    return k ? twice : thrice;
}

int main()
{
    int k = 1;
    handler local = k ? thrice : twice;
    banked int (*other)(int);

    current = k ? twice : thrice;
    if (current(5) != 10) return 1;
    if (local(5) != 15) return 2;
    k = 0;
    current = k ? twice : thrice;
    if (current(4) != 12) return 3;
    if (apply(k ? twice : thrice, 7) != 21) return 4;
    if (apply(k ? twice : 0, 7) != -1) return 5;
    other = k ? 0 : twice;
    if (other(8) != 16) return 6;
    if (choose(1)(6) != 12 || choose(0)(6) != 18) return 7;
    if (current != thrice) return 8;
    other = k ? twice : squared;
    if (other(6) != 36) return 9;
    return 0;
}
