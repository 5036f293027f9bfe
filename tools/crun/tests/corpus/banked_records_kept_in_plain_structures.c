/* an inventory whose records lie in a bank: pointers to banked records kept in plain
   structures and tables, a typedef of the banked record pointer used for members, parameters,
   results and locals, a linked list through banked pointers, and far pointers beside them */
struct item { int id; int qty; long price; banked struct item *next; };
typedef banked struct item *iref;

banked struct item stock[6];
far struct item reserve[2];

struct shelf { iref first; int count; iref pick[3]; };
struct shelf shelves[2];

iref add(struct shelf *s, int k, int id, int qty, long price)
{
    iref it = &stock[k];
    it->id = id;
    it->qty = qty;
    it->price = price;
    it->next = s->first;
    s->first = it;
    s->count++;
    return it;
}

long value(iref it)
{
    long v = 0;
    while (it) { v += it->price * it->qty; it = it->next; }
    return v;
}

iref find(struct shelf *s, int id)
{
    iref it;
    for (it = s->first; it; it = it->next)
        if (it->id == id) return it;
    return 0;
}

int count_over(struct shelf *s, int n, int q)
{
    int i, c = 0;
    for (i = 0; i < n; i++)
        if (s->pick[i]->qty > q) c++;
    return c;
}

int main()
{
    iref a, b;
    far struct item *fp;
    iref local[2];

    a = add(&shelves[0], 0, 1, 3, 100L);
    add(&shelves[0], 1, 2, 5, 20L);
    b = add(&shelves[1], 2, 3, 1, 7000L);
    add(&shelves[1], 3, 4, 10, 1L);
    if (shelves[0].count != 2 || shelves[1].first->id != 4) return 1;
    if (value(shelves[0].first) != 400L) return 2;
    if (value(shelves[1].first) != 7010L) return 3;
    if (find(&shelves[0], 1) != a || find(&shelves[1], 3) != b || find(&shelves[1], 1)) return 4;

    shelves[0].pick[0] = a;
    shelves[0].pick[1] = &stock[1];
    shelves[0].pick[2] = b;
    if (count_over(&shelves[0], 3, 2) != 2) return 5;
    shelves[0].pick[1]->qty = 1;
    if (stock[1].qty != 1 || count_over(&shelves[0], 3, 2) != 1) return 6;

    fp = reserve;
    fp->id = 9;
    fp->qty = 2;
    fp->price = 50L;
    fp->next = a;
    reserve[1] = *fp;
    reserve[1].qty = 4;
    if (value(&reserve[1]) != 200L + 300L) return 7;
    local[0] = &reserve[0];
    local[1] = stock + 3;
    if (local[0]->next->id != 1 || local[1]->qty != 10) return 8;
    if (local[1] - stock != 3 || local[0] != reserve) return 9;
    if (sizeof(local) != 2 * sizeof(iref) || sizeof(shelves[0].pick) != 3 * sizeof(iref)) return 10;
    return 0;
}
