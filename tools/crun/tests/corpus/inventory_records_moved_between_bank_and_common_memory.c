/* an inventory keeps its records in a bank and works on one in common memory; records
   are copied whole both ways through pointers of both kinds, each holding a banked
   pointer to its description and a plain pointer to its category name. */
struct item {
    int id;
    int qty;
    banked char *desc;
    char *category;
    long price;
};

typedef banked struct item *iref;

banked struct item stock[4];
banked char descs[4][12];
struct item work;
struct item *current = &work;
char *cats[2] = { "tool", "food" };

void set_desc(banked char *d, char *s)
{
    while ((*d++ = *s++) != 0)
        ;
}

void load(struct item *dst, banked struct item *src)
{
    *dst = *src;
}

void save(banked struct item *dst, struct item *src)
{
    *dst = *src;
}

iref by_id(int id)
{
    banked struct item *p;
    for (p = stock; p < stock + 4; p++)
        if (p->id == id) return p;
    return 0;
}

long value(banked struct item *p) { return p->price * p->qty; }

int main()
{
    int i;
    banked struct item *p;
    struct item spare;

    for (i = 0; i < 4; i++) {
        stock[i].id = 100 + i;
        stock[i].qty = i + 1;
        stock[i].desc = descs[i];
        stock[i].category = cats[i & 1];
        stock[i].price = 70000L + i;
    }
    set_desc(descs[2], "hammer");
    load(current, by_id(102));
    if (work.id != 102 || work.qty != 3 || work.price != 70002L) return 1;
    if (work.desc != descs[2] || work.desc[1] != 'a' || work.category != cats[0]) return 2;
    work.qty += 10;
    work.desc = descs[3];
    save(&stock[1], current);
    if (stock[1].id != 102 || stock[1].qty != 13 || stock[1].desc != descs[3]) return 3;
    if (stock[2].qty != 3 || stock[0].price != 70000L) return 4;
    if (value(&stock[1]) != 910026L) return 5;
    spare = work;
    spare.id = 200;
    stock[3] = spare;
    p = by_id(200);
    if (p != &stock[3] || p->category[0] != 't' || p->desc != descs[3]) return 6;
    stock[0] = stock[2];
    if (by_id(100) != 0 || stock[0].desc[0] != 'h' || stock[0].category != cats[0]) return 7;
    *current = stock[0];
    if (current->qty != 3 || current->desc[5] != 'r') return 8;
    return 0;
}
