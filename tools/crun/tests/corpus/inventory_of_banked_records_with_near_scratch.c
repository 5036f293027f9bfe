/* an inventory: item records kept in a bank, found by name through banked char pointers,
   sorted by value with a near scratch record for the swaps, restocked through a banked record
   pointer and reported into a near line buffer. */
#define MAXITEMS 10
#define NAMELEN 8

struct item {
    char name[NAMELEN];
    int qty;
    int price;
    unsigned char flags;
};

typedef banked struct item *item_ref;

banked struct item stock[MAXITEMS];
near struct item scratch;
near char line[16];
int nitems;

int same(banked char *a, char *b)
{
    while (*a && *a == *b) {
        a++;
        b++;
    }
    return *a == *b;
}

int add_item(char *name, int qty, int price)
{
    banked char *d;
    int n = 0;
    if (nitems == MAXITEMS) return -1;
    d = stock[nitems].name;
    while (*name && n < NAMELEN - 1) {
        *d++ = *name++;
        n++;
    }
    *d = 0;
    stock[nitems].qty = qty;
    stock[nitems].price = price;
    stock[nitems].flags = 0;
    return nitems++;
}

item_ref find(char *name)
{
    int i;
    for (i = 0; i < nitems; i++)
        if (same(stock[i].name, name)) return &stock[i];
    return 0;
}

long value(item_ref it) { return (long)it->qty * it->price; }

void sort_by_value(void)
{
    int i, j;
    for (i = 1; i < nitems; i++) {
        for (j = i; j > 0 && value(&stock[j - 1]) < value(&stock[j]); j--) {
            scratch = stock[j];
            stock[j] = stock[j - 1];
            stock[j - 1] = scratch;
        }
    }
}

/* "name:qty" into the near line, returns its length */
int report(item_ref it)
{
    near char *o = line;
    banked char *s = it->name;
    int q = it->qty, div = 1000, started = 0;
    while (*s) *o++ = *s++;
    *o++ = ':';
    while (div > 0) {
        int d = q / div;
        if (d || started || div == 1) {
            *o++ = (char)('0' + d);
            started = 1;
        }
        q -= d * div;
        div /= 10;
    }
    *o = 0;
    return (int)(o - line);
}

int restock(char *name, int more)
{
    item_ref it = find(name);
    if (it == 0) return -1;
    it->qty += more;
    it->flags |= 1;
    return it->qty;
}

int main()
{
    long total = 0;
    int i;
    item_ref r;
    add_item("rope", 3, 40);
    add_item("lamp", 2, 150);
    add_item("bread", 12, 5);
    add_item("sword", 1, 900);
    add_item("arrowhead", 50, 2);
    if (nitems != 5) return 1;
    if (!same(stock[4].name, "arrowhe")) return 2;
    r = find("lamp");
    if (r != &stock[1] || r->price != 150) return 3;
    if (find("shield") != 0) return 4;
    if (restock("bread", 8) != 20 || (stock[2].flags & 1) == 0) return 5;
    sort_by_value();
    /* sword 900, lamp 300, rope 120, bread 100, arrowhead 100 (the sort keeps equal ones) */
    if (!same(stock[0].name, "sword") || !same(stock[1].name, "lamp")) return 6;
    if (!same(stock[2].name, "rope") || !same(stock[3].name, "bread")) return 7;
    if (!same(stock[4].name, "arrowhe") || stock[3].flags != 1) return 8;
    for (i = 0; i < nitems; i++) total += value(&stock[i]);
    if (total != 1520L) return 9;
    if (report(&stock[3]) != 8 || line[5] != ':' || line[6] != '2' || line[7] != '0') return 10;
    if (report(find("sword")) != 7 || line[6] != '1' || line[7] != 0) return 11;
    /* the scratch record holds the last one moved */
    if (scratch.qty == 0 || scratch.name[0] == 0) return 12;
    scratch = stock[0];
    scratch.qty = 7;
    stock[nitems] = scratch;
    nitems++;
    if (stock[5].qty != 7 || !same(stock[5].name, "sword") || stock[0].qty != 1) return 13;
    return 0;
}
