/* functions of the common code stored into banked function pointers (a file-level one, a local,
   a table element, a member of a structure element, a local's initializer, a result and an
   argument) carry the common code's bank, however they got there: pointers set by different
   paths compare equal after banked calls, and calls through them reach the function */
typedef banked int (*handler)(int);

int common_fn(int x) { return x + 1; }
banked int far_fn(int x) { return x * 2; }

struct slot { int k; handler h; };
struct slot slots[2];
handler kept;
handler other;
handler table[2];

int same(handler a, handler b) { return a == b; }
handler pick(void) { return common_fn; }

int main()
{
    handler loc = common_fn;
    handler mine;

    far_fn(3);
    kept = common_fn;
    other = (handler)common_fn;
    if (kept != other) return 1;
    if (kept(4) != 5) return 2;
    far_fn(5);
    table[0] = common_fn;
    if (table[0] != kept) return 3;
    if (table[0](1) != 2) return 4;
    far_fn(6);
    mine = common_fn;
    if (loc != mine || mine != kept) return 5;
    slots[1].h = common_fn;
    if (slots[1].h != kept || slots[1].h(2) != 3) return 6;
    far_fn(7);
    if (!same(common_fn, kept)) return 7;
    if (pick() != kept) return 8;
    table[1] = far_fn;
    if (table[1] == table[0] || table[1](4) != 8) return 9;
    return 0;
}
