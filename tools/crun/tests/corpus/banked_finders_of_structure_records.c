/* Finders that return structure pointers, kept in three-byte banked code pointers: an object,
   a local, a member, a table and a parameter, each given a plain function, a banked one or a
   choice between them, and called through. */
struct part { int id; int stock; };

struct part parts[4] = { { 10, 3 }, { 11, 0 }, { 12, 7 }, { 13, 1 } };

banked struct part *by_slot(int i) { return &parts[i]; }

struct part *by_id(int id)
{
    int i;
    for (i = 0; i < 4; i++)
        if (parts[i].id == id) return &parts[i];
    return 0;
}

struct part *(* banked finder)(int);

struct shelf {
    int key;
    struct part *(* banked find)(int);
};

struct shelf shelves[2];

struct part *(* banked ways[2])(int);

int stock_of(struct part *(* banked f)(int), int key)
{
    struct part *p;
    p = f(key);
    return p ? p->stock : -1;
}

int main(void)
{
    struct part *(* banked local)(int);
    int total, i;

    finder = by_slot;
    if (finder(2)->id != 12) return 1;
    finder = by_id;
    if (finder(13)->stock != 1) return 2;

    local = by_slot;
    if (local(0)->stock != 3) return 3;
    local = finder;
    if (local(11)->stock != 0) return 4;

    shelves[0].key = 1;
    shelves[0].find = by_slot;
    shelves[1].key = 12;
    shelves[1].find = by_id;
    total = 0;
    for (i = 0; i < 2; i++)
        total += shelves[i].find(shelves[i].key)->stock;
    if (total != 7) return 5;

    ways[0] = by_id;
    ways[1] = by_slot;
    if (ways[1](3)->id != 13 || ways[0](10)->stock != 3) return 6;

    if (stock_of(by_slot, 2) != 7) return 7;
    if (stock_of(by_id, 14) != -1) return 8;
    if (stock_of(ways[0], 12) != 7) return 9;

    local = shelves[1].key ? by_slot : by_id;
    if (local(1)->id != 11) return 10;
    finder = shelves[0].key > 5 ? by_id : by_slot;
    if (finder(3)->id != 13) return 11;

    if (sizeof(ways) != 2 * sizeof(finder) || sizeof(local) != sizeof(finder)) return 12;
    return 0;
}
