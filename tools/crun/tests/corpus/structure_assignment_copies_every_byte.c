/* A structure assigned to another of its type gets every byte of it: named, local and static
   structures, elements, members that are structures, structures reached through pointers,
   parameters and a call's pointer, chained, of odd sizes and larger than the record buffer of
   one statement. A table of records is sorted by swapping whole records. */
struct point { char x; char y; char z; };
struct span { struct point from; struct point to; };
struct record {
    int key;
    char name[5];
    long amount;
    struct point where;
    struct record *link;
};
struct block { long words[50]; char last; };

struct record table[5];
struct block first, second;
int calls;

struct record *slot(int i)
{
    calls++;
    return &table[i];
}

void fill(struct record *r, int key)
{
    r->key = key;
    r->name[0] = 'a' + key;
    r->name[4] = 'z';
    r->amount = key * 100000L - 1;
    r->where.x = key;
    r->where.y = -key;
    r->where.z = 7;
    r->link = r;
}

int same(struct record *a, struct record *b)
{
    int k;
    for (k = 0; k < 5; k++)
        if (a->name[k] != b->name[k]) return 0;
    return a->key == b->key && a->amount == b->amount && a->where.x == b->where.x && a->where.y == b->where.y &&
           a->where.z == b->where.z && a->link == b->link;
}

void assign(struct record *to, struct record *from)
{
    *to = *from;
}

/* Sort the table by key, swapping whole records through a local one. */
void sort_table(int n)
{
    struct record held;
    int i, j;
    for (i = 1; i < n; i++)
        for (j = i; j > 0 && table[j - 1].key > table[j].key; j--) {
            held = table[j];
            table[j] = table[j - 1];
            table[j - 1] = held;
        }
}

int main()
{
    struct record local;
    struct record *p;
    struct span s, t;
    static struct record kept;
    int k;
    fill(&table[0], 4);
    local = table[0];
    if (!same(&local, &table[0])) return 1;
    kept = local;
    table[1] = kept;
    if (!same(&table[1], &table[0])) return 2;
    p = &table[2];
    *p = local;
    if (!same(p, &local)) return 3;
    fill(&local, 2);
    assign(&table[3], &local);
    if (!same(&table[3], &local)) return 4;
    calls = 0;
    *slot(4) = local;
    local = *slot(0);
    if (!same(&table[4], &table[3]) || !same(&local, &table[0]) || calls != 2) return 5;
    fill(&table[0], 3);
    fill(&table[1], 1);
    fill(&table[2], 4);
    fill(&table[3], 0);
    fill(&table[4], 2);
    sort_table(5);
    for (k = 0; k < 5; k++)
        if (table[k].key != k || table[k].name[0] != 'a' + k || table[k].where.y != -k) return 6;
    s.from.x = 1; s.from.y = 2; s.from.z = 3;
    s.to = s.from;
    t = s;
    if (t.to.x != 1 || t.to.y != 2 || t.to.z != 3 || t.from.z != 3) return 7;
    table[0].where = t.to;
    if (table[0].where.y != 2 || table[0].key != 0) return 8;
    table[2] = table[1] = local;
    if (!same(&table[2], &local) || !same(&table[1], &local)) return 9;
    k = (local = table[3]).key;
    if (k != 3 || local.amount != 299999L) return 10;
    for (k = 0; k < 50; k++) first.words[k] = k * 3000L - 1;
    first.last = 'L';
    second = first;
    for (k = 0; k < 50; k++)
        if (second.words[k] != k * 3000L - 1) return 11;
    if (second.last != 'L') return 12;
    return 0;
}
