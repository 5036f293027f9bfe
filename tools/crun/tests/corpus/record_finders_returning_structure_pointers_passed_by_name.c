/* a parts list is searched by finder functions that return a pointer to the record found;
   the finders are passed by name to a routine that reports through them, kept in a local
   pointer and compared with each other. */
struct part {
    int number;
    int stock;
};

struct part parts[5];

struct part *by_number(struct part *t, int n, int key)
{
    while (n-- > 0) {
        if (t->number == key) return t;
        t++;
    }
    return 0;
}

struct part *first_short(struct part *t, int n, int key)
{
    while (n-- > 0) {
        if (t->stock < key) return t;
        t++;
    }
    return 0;
}

int stock_of(struct part *(*find)(struct part *, int, int), int key)
{
    struct part *p = find(parts, 5, key);
    return p ? p->stock : -1;
}

int index_of(struct part *(*find)(struct part *, int, int), int key)
{
    struct part *p = (*find)(parts, 5, key);
    return p ? (int)(p - parts) : -1;
}

int main()
{
    struct part *(*f)(struct part *, int, int);
    int i, low = 1;

    for (i = 0; i < 5; i++) {
        parts[i].number = 100 + i * 11;
        parts[i].stock = 40 - i * 9;
    }
    if (stock_of(by_number, 133) != 13 || stock_of(by_number, 134) != -1) return 1;
    if (index_of(first_short, 20) != 3 || index_of(first_short, -50) != -1) return 2;
    if (low) f = first_short;
    else f = by_number;
    if (f != first_short || f == by_number) return 3;
    if (index_of(f, 40) != 1 || stock_of(f, 0) != -1) return 4;
    f = by_number;
    if (f(parts, 5, 144) != &parts[4] || index_of(f, 100) != 0) return 5;
    return 0;
}
