/* parser options: -md */
/* initialised structures whose first member is a function pointer, plain and const, reached
   by their addresses where data is banked: each keeps the bank entry its users read it by. */
int bump(int x) { return x + 1; }
int twice(int x) { return x * 2; }

struct ops { int (*fn)(int); int k; };
struct ops counting = { bump, 5 };
const struct ops doubling = { twice, 7 };
struct ops *cur;
const struct ops *fixed;

int main()
{
    cur = &counting;
    fixed = &doubling;
    if (cur->k != 5 || fixed->k != 7) return 1;
    if (cur->fn(3) != 4) return 2;
    if (fixed->fn(3) != 6) return 3;
    if (counting.fn(10) != 11 || doubling.fn(10) != 20) return 4;
    cur->k = 9;
    if (counting.k != 9) return 5;
    return 0;
}
