/* recursive Towers of Hanoi over three pegs kept as stacks, and calls that mix char, int, long
   and pointer arguments in long parameter lists */
struct peg {
    char disks[8];
    /* Number of disks held, so also the next free slot; the topmost disk is disks[top - 1]. */
    int top;
};

struct peg pegs[3];
long moves;

void push(struct peg *p, char d) { p->disks[p->top++] = d; }
char pop(struct peg *p) { return p->disks[--p->top]; }

int move_one(int from, int to)
{
    char d = pop(&pegs[from]);
    if (pegs[to].top && pegs[to].disks[pegs[to].top - 1] < d)
        return 0;
    push(&pegs[to], d);
    moves++;
    return 1;
}

int hanoi(int n, int from, int to, int via)
{
    /* Shared by the whole recursion; calls with n == 0 return before the count, so eight disks
       reach a depth of 8. */
    static int depth, deepest;
    int ok = 1;

    if (n == 0)
        return 1;
    if (++depth > deepest)
        deepest = depth;
    /* The && chain stops at the first refused move, so no later move is tried and 0 travels up to
       the outermost call. */
    ok = hanoi(n - 1, from, via, to) && move_one(from, to) && hanoi(n - 1, via, to, from);
    depth--;
    return n == 8 ? ok * 100 + deepest : ok;
}

long mix(char a, int b, long c, char *s, unsigned char d, long e, int f, char g)
{
    long r = a;
    r = r * 1000 + b;
    r += c;
    r -= *s;
    r += d;
    r ^= e;
    return r + f * g;
}

int mix_check(char a, long b, char c, int d)
{
    /* With main's values, -1 + 32767 - 128 - 32000 gives 638, and each partial sum fits a 16-bit
       int. */
    return a + (int)(b >> 16) + c + d;
}

int main()
{
    int i;
    long r;

    for (i = 8; i > 0; i--)
        push(&pegs[0], i);
    if (hanoi(8, 0, 2, 1) != 108) return 1;
    if (moves != 255 || pegs[2].top != 8 || pegs[0].top != 0) return 2;
    for (i = 0; i < 8; i++)
        if (pegs[2].disks[i] != 8 - i) return 3;
    r = mix(-3, 300, 70000L, "A", 200, 0x10000L, -7, 9);
    if (r != ((-3L * 1000 + 300 + 70000L - 'A' + 200) ^ 0x10000L) - 63) return 4;
    if (mix_check(-1, 0x7FFF0000L, -128, -32000) != 638) return 5;
    return 0;
}
