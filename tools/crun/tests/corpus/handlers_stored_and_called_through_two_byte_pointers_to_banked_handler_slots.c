/* a small command shell keeps its handlers in tables of banked function pointers (a local
   table and one in a structure); a two-byte pointer to the handler slots walks a table,
   stores banked and common handlers through "*" and an index, reads a slot whole and calls
   through "*" with the banked call. */
typedef banked int (*handler)(int arg);

banked int add_ten(int a) { return a + 10; }
banked int halve(int a) { return a / 2; }
int negate(int a) { return -a; }

struct shell {
    int count;
    handler slots[3];
};

struct shell sh;

int run_all(handler *h, int n, int arg)
{
    while (n-- > 0) {
        if (*h) arg = (*h)(arg);
        h++;
    }
    return arg;
}

void fill(handler *h, handler first, handler rest, int n)
{
    *h = first;
    while (--n > 0) *++h = rest;
}

int main()
{
    handler local[4];
    handler *slot;
    handler kept;

    slot = local;
    *slot = add_ten;
    slot[1] = halve;
    *(slot + 2) = negate;
    slot[3] = 0;
    if ((*slot)(5) != 15 || (*(slot + 1))(9) != 4 || slot[2](4) != -4) return 1;
    if (run_all(local, 4, 6) != -8) return 2;
    kept = *++slot;
    if (kept != halve || kept(20) != 10) return 3;
    *slot = add_ten;
    if (local[1](1) != 11 || run_all(slot, 2, 0) != -10) return 4;

    fill(sh.slots, halve, add_ten, 3);
    if (run_all(sh.slots, 3, 40) != 40) return 5;
    slot = sh.slots + 2;
    *slot = negate;
    if (sh.slots[2] != (handler)negate || run_all(sh.slots, 3, 40) != -30) return 6;
    fill(local, negate, halve, 4);
    if (run_all(local, 4, 64) != -8) return 7;
    return 0;
}
