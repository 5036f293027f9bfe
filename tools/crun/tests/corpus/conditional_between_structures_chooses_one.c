/* ?: between two structures of one type chooses one of them, whole: it is copied, its member is
   read, and it is passed on (by its address, the dialect's way); named structures, elements and
   structures reached through pointers alike, nested. The cheapest quote is kept. */
struct quote {
    int vendor;
    long price;
    char grade;
};

struct quote quotes[3];
struct quote best, other;

long price_of(struct quote *q)
{
    return q->price;
}

int main()
{
    struct quote *p;
    struct quote kept;
    int k;
    quotes[0].vendor = 1; quotes[0].price = 120000L; quotes[0].grade = 'b';
    quotes[1].vendor = 2; quotes[1].price = 99000L; quotes[1].grade = 'a';
    quotes[2].vendor = 3; quotes[2].price = 150000L; quotes[2].grade = 'c';
    best = quotes[0];
    for (k = 1; k < 3; k++) best = quotes[k].price < best.price ? quotes[k] : best;
    if (best.vendor != 2 || best.price != 99000L || best.grade != 'a') return 1;
    other = quotes[2];
    k = 0;
    kept = k ? best : other;
    if (kept.vendor != 3 || kept.grade != 'c') return 2;
    if ((k ? best : other).price != 150000L) return 3;
    if ((!k ? best : other).grade != 'a') return 4;
    p = &quotes[0];
    kept = k ? other : *p;
    if (kept.vendor != 1) return 5;
    if (price_of(k ? best : other) != 150000L) return 6;
    kept = k ? best : (k ? other : quotes[1]);
    if (kept.vendor != 2) return 7;
    return 0;
}
