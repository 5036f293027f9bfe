/* Type names of pointers to function with const or volatile behind a star, before or after a kind
   word there, in casts and sizeof: measured and called as the same type names without them. */
typedef int (*step)(int);

int bump(int n) { return n + 1; }
far int halve(int n) { return n / 2; }

step steps[2] = { bump, bump };
banked void *kept;

int main()
{
    int (* far spare)(int) = halve;
    if (sizeof(int (* const)(int)) != sizeof(step)) return 1;
    if (sizeof(int (* volatile)(int)) != sizeof(int (*)(int))) return 2;
    if (sizeof(int (* far const)(int)) != sizeof(spare)) return 3;
    if (sizeof(int (* const far)(int)) != sizeof(spare)) return 4;
    if (sizeof(int (* const * const)(int)) != sizeof(step *)) return 5;
    if (((int (* const)(int))bump)(4) != 5) return 6;
    if (((int (* const banked)(int))halve)(9) != 4) return 7;
    if (((int (* banked volatile)(int))spare)(20) != 10) return 8;
    kept = steps;
    if (((int (* const *)(int))kept)[1](7) != 8) return 9;
    if ((int (* const)(int))steps[0] != bump) return 10;
    return 0;
}
