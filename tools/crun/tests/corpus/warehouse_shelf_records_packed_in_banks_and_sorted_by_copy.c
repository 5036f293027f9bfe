/* a warehouse keeps its shelf records packed in bit fields in a banked table; records are
   sorted by moving whole structures (through a common temporary and from bank to bank),
   saved to a common backup table and restored, and counted by their fields. */
struct item {
    /* The four fields take 14 bits: qty holds 0 to 63, kind 0 to 7 and aisle 0 to 15. */
    unsigned qty : 6;
    unsigned kind : 3;
    unsigned fragile : 1;
    unsigned aisle : 4;
    char tag[3];
    int price;
};

#define ITEMS 10

banked struct item shelf[ITEMS];
struct item backup[3];

typedef banked struct item *iref;

void stock(iref it, int qty, int kind, int fragile, int aisle, char *tag, int price)
{
    it->qty = qty;
    it->kind = kind;
    it->fragile = fragile;
    it->aisle = aisle;
    it->tag[0] = tag[0];
    it->tag[1] = tag[1];
    /* Two characters are taken from tag; the third place is kept for the terminator. */
    it->tag[2] = 0;
    it->price = price;
}

/* Orders by rising kind, then falling qty. Equal records answer 0, so the sort does not swap them. */
int before(iref a, iref b)
{
    if (a->kind != b->kind) return a->kind < b->kind;
    return a->qty > b->qty;
}

void sort_shelf(void)
{
    struct item t;
    int i, j;
    /* Insertion sort: records before i are already in order, and j > 0 must be tested before
       shelf[j - 1] is read. */
    for (i = 1; i < ITEMS; i++)
        for (j = i; j > 0 && before(&shelf[j], &shelf[j - 1]); j--) {
            t = shelf[j];
            shelf[j] = shelf[j - 1];
            shelf[j - 1] = t;
        }
}

int fragile_value(void)
{
    iref p;
    int v = 0;
    for (p = shelf; p < shelf + ITEMS; p++)
        if (p->fragile) v += p->qty * p->price;
    return v;
}

int restock(int aisle, int add)
{
    int i, n = 0;
    for (i = 0; i < ITEMS; i++)
        if (shelf[i].aisle == aisle) {
            /* The sum is cut to six bits when stored, so a qty above 63 wraps modulo 64. */
            shelf[i].qty += add;
            n++;
        }
    return n;
}

int main()
{
    static char *tags[ITEMS] = { "ab", "cd", "ef", "gh", "ij", "kl", "mn", "op", "qr", "st" };
    iref p;
    int i;

    /* Record 4 gets qty 52 % 50 + 3 = 5 and kind 20 % 8 = 4; records 0, 3, 6 and 9 are fragile. */
    for (i = 0; i < ITEMS; i++)
        stock(&shelf[i], (i * 13) % 50 + 3, (i * 5) % 8, i % 3 == 0, i + 2, tags[i], 10 + i);
    if (shelf[4].qty != 5 || shelf[4].kind != 4 || shelf[9].fragile != 1 || shelf[9].aisle != 11)
        return 1;
    if (fragile_value() != 3 * 10 + 42 * 13 + 31 * 16 + 20 * 19) return 2;
    /* Saved before sorting, while index 9 is still the "st" record. */
    backup[0] = shelf[9];
    backup[1] = shelf[0];
    sort_shelf();
    for (p = shelf; p < shelf + ITEMS - 1; p++) {
        if (p->kind > p[1].kind) return 3;
        if (p->kind == p[1].kind && p->qty < p[1].qty) return 4;
    }
    /* Kind 0 belongs to "qr" with qty 7 and "ab" with qty 3, so "qr" leads; "gh" alone has kind 7
       and ends last. */
    if (shelf[0].tag[0] != 'q' || shelf[1].price != 10 || shelf[ITEMS - 1].tag[0] != 'g') return 5;
    if (fragile_value() != 3 * 10 + 42 * 13 + 31 * 16 + 20 * 19) return 6;
    if (restock(5, 7) != 1 || restock(20, 1) != 0) return 7;
    /* The loop has no bound and relies on the "gh" record being on the shelf. */
    for (p = shelf; p->tag[0] != 'g'; p++)
        ;
    if (p->qty != 49 || p->aisle != 5 || p->kind != 7) return 8;
    /* 49 + 20 = 69 wraps to 5 in six bits, and the carry must not reach kind. */
    p->qty += 20;
    if (p->qty != 5 || p->kind != 7 || p->fragile != 1 || p->price != 13) return 9;
    shelf[2] = backup[0];
    backup[2] = shelf[2];
    if (backup[2].aisle != 11 || backup[2].tag[1] != 't' || backup[2].qty != 20) return 10;
    *p = shelf[2];
    /* "st" now stands in three places, hence 3 * 20 * 19; the overwritten "gh" no longer counts. */
    if (p->tag[0] != 's' || p->price != 19 || fragile_value() != 3 * 10 + 3 * 20 * 19 + 31 * 16)
        return 11;
    return 0;
}
