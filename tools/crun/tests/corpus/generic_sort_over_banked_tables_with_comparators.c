/* a generic sort in the manner of the library's: it takes a banked base pointer, a count, an
   element size and a comparator taking two banked void pointers, and sorts by a heap sort that
   swaps elements byte by byte; used on a table of records, on a table of ints in a bank and on
   a plain table in common memory, with comparators chosen through a table of them. */
#define NREC 7

typedef int (*compare_fn)(banked void *, banked void *);

struct score {
    int points;
    char name[6];
    unsigned level : 4;
    unsigned alive : 1;
};

banked struct score board[NREC];
banked int values[9];
int plain[5];
int calls;

void swap_bytes(banked char *a, banked char *b, int size)
{
    char t;
    while (size-- > 0) {
        t = *a;
        *a++ = *b;
        *b++ = t;
    }
}

/* Restores the max-heap below root, provided both of its subtrees are heaps already; n is an
   exclusive bound, so slots from n up stay untouched. Slot r has children 2r + 1 and 2r + 2: with
   n = 7, root 2 has 5 and 6. */
void sift(banked char *base, int root, int n, int size, compare_fn cmp)
{
    int child;
    while ((child = 2 * root + 1) < n) {
        /* The bound test must come first: in a heap of even size the last parent has one child,
           and the next slot is past the table or already sorted. */
        if (child + 1 < n && (*cmp)(base + child * size, base + (child + 1) * size) < 0) child++;
        if ((*cmp)(base + root * size, base + child * size) >= 0) return;
        swap_bytes(base + root * size, base + child * size, size);
        root = child;
    }
}

void gsort(banked void *base, int n, int size, compare_fn cmp)
{
    banked char *b = (banked char *)base;
    int i;
    /* Slots from n / 2 up are leaves, so building starts at the last parent, slot 2 for n = 7, and
       runs backwards to have subtrees ready before their parent. */
    for (i = n / 2 - 1; i >= 0; i--) sift(b, i, n, size, cmp);
    for (i = n - 1; i > 0; i--) {
        /* The largest remaining element is at slot 0; it moves to slot i, and the heap then
           shrinks to i elements so that sift leaves it there. */
        swap_bytes(b, b + i * size, size);
        sift(b, 0, i, size, cmp);
    }
}

int by_points(banked void *a, banked void *b)
{
    banked struct score *x = (banked struct score *)a, *y = (banked struct score *)b;
    calls++;
    return x->points < y->points ? -1 : x->points > y->points;
}

int by_level_then_name(banked void *a, banked void *b)
{
    banked struct score *x = a, *y = b;
    int i;
    /* Operands are reversed so that higher levels sort first: 12 against 9 gives -3. */
    if (x->level != y->level) return y->level - x->level;
    /* Stops at a difference, a shared terminator or index 5, the last byte of name, so the return
       reads inside the array. */
    for (i = 0; i < 5 && x->name[i] == y->name[i] && x->name[i] != 0; i++)
        ;
    return x->name[i] - y->name[i];
}

int by_value(banked void *a, banked void *b)
{
    int x = *(banked int *)a, y = *(banked int *)b;
    /* Comparing avoids the overflow of subtracting: 31000 - -30000 is 61000, too large for a
       16-bit int. */
    return x < y ? -1 : x > y;
}

int descending(banked void *a, banked void *b) { return by_value(b, a); }

compare_fn orders[4] = { by_points, by_level_then_name, by_value, descending };

void put(int i, int points, char *name, int level)
{
    int k;
    board[i].points = points;
    for (k = 0; k < 5 && name[k]; k++) board[i].name[k] = name[k];
    board[i].name[k] = 0;
    board[i].level = level;
    board[i].alive = points > 0;
}

int main()
{
    static int seed[9] = { 500, -20, 31000, 7, 7, -30000, 0, 123, 64 };
    int i;
    banked struct score *best;
    put(0, 120, "ann", 3);
    put(1, -5, "bob", 9);
    put(2, 300, "cy", 3);
    put(3, 120, "dee", 12);
    put(4, 0, "al", 3);
    put(5, 999, "ed", 9);
    put(6, 42, "fay", 1);
    gsort(board, NREC, sizeof board[0], orders[0]);
    for (i = 1; i < NREC; i++)
        if (board[i - 1].points > board[i].points) return 1;
    if (board[0].name[0] != 'b' || board[6].points != 999 || board[6].level != 9 || calls == 0) return 2;
    if (board[0].alive || board[1].alive || !board[2].alive) return 3;
    gsort(&board[0], NREC, sizeof(struct score), orders[1]);
    /* Expected order is dee, bob, ed, al, ann, cy, fay, with equal levels settled by name. */
    if (board[0].level != 12 || board[1].name[0] != 'b' || board[2].name[0] != 'e') return 4;
    if (board[3].name[1] != 'l' || board[4].name[1] != 'n' || board[5].name[0] != 'c' || board[6].level != 1) return 5;
    best = board[0].points > board[1].points ? &board[0] : &board[1];
    if (best != board + 0 || best->points != 120) return 6;
    for (i = 0; i < 9; i++) values[i] = seed[i];
    gsort(values, 9, sizeof(int), orders[2]);
    for (i = 1; i < 9; i++)
        if (values[i - 1] > values[i]) return 7;
    if (values[0] != -30000 || values[8] != 31000 || values[4] != 7) return 8;
    /* The remainders are 0, 7, 7, 0, 0, which sort to 7, 7, 0, 0, 0. */
    for (i = 0; i < 5; i++) plain[i] = seed[i + 2] % 100;
    gsort(plain, 5, sizeof plain[0], orders[3]);
    if (plain[0] != 7 || plain[1] != 7 || plain[2] != 0 || plain[4] != 0 || plain[3] != 0) return 9;
    return 0;
}
