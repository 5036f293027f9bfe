/* A compound assignment whose target calls a function or assigns: the target's address is
   computed once, then the value is read, operated on and written back through it. */
struct item {
    int qty;
    long total;
    char flag;
};

int a[5];
long la[3];
char ca[3];
struct item items[3];
struct regs {
    unsigned mode : 3;
    unsigned level : 5;
    int count;
} bank[3];
/* next, pick, slot and reg each add one here per call, so a target worked out twice would leave
   the count too high at the next check. */
int calls;

/* The result is the count after the increment, so the index it gives depends on the calls made
   since the counter was last set; adding a helper call in main shifts the later indexes. */
int next()
{
    calls++;
    return calls;
}

struct item *pick(int k)
{
    calls++;
    return &items[k];
}

int *slot(int k)
{
    calls++;
    return &a[k];
}

struct regs *reg(int k)
{
    calls++;
    return &bank[k];
}

int add3(int v)
{
    return v + 3;
}

int main()
{
    int i;
    int *p;
    int x;
    long r;
    p = a;
    a[1] = 10;
    a[next()] += 1;
    if (a[1] != 11 || calls != 1) return 1;
    i = 0;
    p[i = 2] |= 4;
    if (a[2] != 4 || i != 2) return 2;
    la[next()] -= 70000L;
    if (la[2] != -70000L || calls != 2) return 3;
    ca[i = 1] += 'a';
    if (ca[1] != 'a') return 4;
    pick(1)->qty += 5;
    if (items[1].qty != 5 || calls != 3) return 5;
    pick(2)->total *= 3L;
    items[2].total = 7L;
    pick(2)->total *= 3L;
    if (items[2].total != 21L || calls != 5) return 6;
    /* The sixth call returns 6, so the index is 1 and the flag goes from 0 to 3. */
    items[next() - 5].flag ^= 3;
    if (items[1].flag != 3 || calls != 6) return 7;
    *slot(3) += 9;
    if (a[3] != 9 || calls != 7) return 8;
    *(p + next() - 7) <<= 2;
    if (a[0] != 0 || a[1] != 44 || calls != 8) return 9;
    x = a[next() - 8] += 100;
    if (x != 144 || a[1] != 144 || calls != 9) return 10;
    if ((a[next() - 9] -= 44) != 100) return 11;
    if (calls != 10) return 12;
    x = add3(a[i = 4] += 2);
    if (x != 5 || a[4] != 2) return 13;
    /* Restarting the count makes next() - 1 run 0, 1, 2 in step with i, so the loop adds 0, 1 and
       2 to a[0], a[1] and a[2]. */
    calls = 0;
    a[0] = 1;
    a[1] = 101;
    a[2] = 4;
    for (i = 0; i < 3; i++) a[next() - 1] += i;
    if (a[0] != 1 || a[1] != 102 || a[2] != 6 || calls != 3) return 14;
    r = 5L;
    la[i = 0] = 1L;
    la[i = 0] += r * 2L;
    if (la[0] != 11L) return 15;
    calls = 0;
    a[0] = 6;
    a[next() - 1] /= 4;
    a[next() - 2] %= 4;
    if (a[0] != 1 || calls != 2) return 16;
    calls = 0;
    items[0].qty = 2;
    items[next() - 1].qty *= items[0].qty + 1;
    if (items[0].qty != 6 || calls != 1) return 17;
    ca[2] = 1;
    ca[next()] <<= 3;
    if (ca[2] != 8) return 18;
    a[0] = 5;
    p = a;
    *(x = 0, p) -= 2;
    if (a[0] != 3 || x != 0) return 19;
    a[4] = 1;
    *(p = &a[4]) += 6;
    if (a[4] != 7 || p != &a[4]) return 20;
    calls = 0;
    bank[1].level = 3;
    bank[next()].level += 4;
    if (bank[1].level != 7 || bank[1].mode != 0 || calls != 1) return 21;
    reg(2)->mode |= 5;
    /* level holds 5 unsigned bits, so 0 - 1 wraps to 31, while mode beside it must keep its 5. */
    reg(2)->level -= 1;
    if (bank[2].mode != 5 || bank[2].level != 31 || calls != 3) return 22;
    /* Only the low 3 bits of 9 fit in mode, and the expression yields the stored 1, not 9. */
    x = (bank[i = 0].mode += 9);
    if (x != 1 || bank[0].mode != 1 || bank[0].level != 0) return 23;
    return 0;
}
