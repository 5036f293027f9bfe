/* a linked list of readings in a bank walked by generic routines: a filter takes a predicate
   and its limit, a visitor gets a banked pointer to each value and a banked pointer to its
   own tally, a search returns the first banked node a predicate accepts, and a removal
   unlinks through a banked pointer to the link that points at a node. */
struct reading {
    int value;
    char sensor;
    banked struct reading *next;
};

typedef banked struct reading *rref;
typedef int (*test_fn)(rref r, int limit);
typedef void (*visit_fn)(banked int *value, banked void *tally);

struct stats { int count; long total; int high; };

banked struct reading cells[8];
rref head;

int above(rref r, int limit) { return r->value > limit; }
int below(rref r, int limit) { return r->value < limit; }
int from_sensor(rref r, int limit) { return r->sensor == limit; }

void tally(banked int *v, banked void *t)
{
    banked struct stats *s = t;
    s->count++;
    s->total += *v;
    if (*v > s->high) s->high = *v;
}

void clamp100(banked int *v, banked void *t)
{
    if (*v > 100) {
        *v = 100;
        ++*(banked int *)t;
    }
}

int walk(test_fn keep, int limit, visit_fn visit, banked void *t)
{
    rref r;
    int n = 0;
    for (r = head; r; r = r->next)
        if (!keep || keep(r, limit)) {
            visit(&r->value, t);
            n++;
        }
    return n;
}

rref find_first(test_fn f, int limit)
{
    rref r = head;
    while (r && !f(r, limit)) r = r->next;
    return r;
}

int remove_all(test_fn f, int limit)
{
    banked rref *link = &head;
    int n = 0;
    while (*link) {
        if (f(*link, limit)) {
            *link = (*link)->next;
            n++;
        } else
            link = &(*link)->next;
    }
    return n;
}

int main()
{
    static int values[8] = { 40, 130, -5, 77, 250, 12, 99, 101 };
    static char sensors[8] = { 'a', 'b', 'a', 'c', 'b', 'a', 'c', 'b' };
    struct stats all, hot;
    banked struct stats bs;
    int clamped = 0;
    int i;

    for (i = 7; i >= 0; i--) {
        cells[i].value = values[i];
        cells[i].sensor = sensors[i];
        cells[i].next = head;
        head = &cells[i];
    }
    all.count = 0; all.total = 0; all.high = -32768;
    if (walk(0, 0, tally, &all) != 8 || all.total != 704 || all.high != 250) return 1;
    hot.count = 0; hot.total = 0; hot.high = 0;
    if (walk(above, 99, tally, &hot) != 3 || hot.total != 481) return 2;
    if (walk(from_sensor, 'b', clamp100, &clamped) != 3 || clamped != 3) return 3;
    if (cells[1].value != 100 || cells[4].value != 100 || cells[7].value != 100) return 4;
    if (find_first(below, 0) != &cells[2] || find_first(above, 100) != 0) return 5;
    if (find_first(from_sensor, 'c')->value != 77) return 6;
    if (remove_all(from_sensor, 'a') != 3 || head != &cells[1]) return 7;
    bs.count = 0; bs.total = 0; bs.high = 0;
    if (walk(below, 100, tally, &bs) != 2 || bs.total != 176 || bs.high != 99) return 8;
    if (remove_all(above, 0) != 5 || head != 0 || walk(0, 0, tally, &bs) != 0) return 9;
    return 0;
}
