/* A ?: choosing between structure pointers is a pointer to that structure: its members are
   reached through it (read, written, stepped), it is indexed by whole structures, and a pointer
   to structure pointers chosen so reaches them as well. */
struct entry { int key; char tag; long weight; struct entry *next; };
struct entry left[3], right[3];
struct entry *heads[2];

struct entry *first(int which)
{
    return which ? &right[0] : &left[0];
}

/* Merge two sorted lists by taking the smaller head each time; returns the sum of the tags in
   order, each weighted by its position. */
long merge_sum(struct entry *a, struct entry *b)
{
    long total;
    int pos;
    total = 0;
    pos = 1;
    while (a != 0 || b != 0) {
        if (b == 0 || (a != 0 && a->key <= b->key)) {
            total += (long)pos * (a ? a : b)->tag;
            a = a->next;
        } else {
            total += (long)pos * (b ? b : a)->tag;
            b = b->next;
        }
        pos++;
    }
    return total;
}

int main()
{
    struct entry *p;
    struct entry *q;
    struct entry **pp;
    struct entry **qq;
    int k;
    left[0].key = 1; left[0].tag = 'a'; left[0].next = &left[1];
    left[1].key = 4; left[1].tag = 'c'; left[1].next = 0;
    right[0].key = 2; right[0].tag = 'b'; right[0].next = &right[1];
    right[1].key = 9; right[1].tag = 'd'; right[1].next = 0;
    if (merge_sum(left, right) != 'a' + 2 * 'b' + 3 * 'c' + 4 * 'd') return 1;
    p = left;
    q = right;
    k = 0;
    if ((k ? p : q)->key != 2) return 2;
    (k ? p : q)->weight = 70000L;
    if (right[0].weight != 70000L || left[0].weight != 0) return 3;
    (k == 0 ? p : q)->tag += 2;
    if (left[0].tag != 'c') return 4;
    (k ? p : q)->weight++;
    if (right[0].weight != 70001L) return 5;
    if ((k ? p : q)[1].key != 9) return 6;
    if ((!k ? &left[1] : q)->key != 4) return 7;
    if ((k ? first(0) : first(1))->next->key != 9) return 8;
    if (*&(k ? p : q)->tag != 'b') return 9;
    heads[0] = &left[1];
    heads[1] = &right[1];
    pp = &heads[0];
    qq = &heads[1];
    if ((k ? pp : qq)[0]->key != 9) return 10;
    if ((*(k ? qq : pp))->tag != 'c') return 11;
    if ((k ? p : q) - right != 0) return 12;
    return 0;
}
