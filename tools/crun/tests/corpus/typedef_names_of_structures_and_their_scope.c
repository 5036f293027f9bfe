/* type names declared by typedef for arrays of arrays, chains of names, pointers to functions
   and structures (tagged, without a tag, declared before their definition, pointers to them),
   in members, parameters of both styles, results, lists, dimensions and case labels; a type
   name hidden by a local of its name, and one declared in a block (sizes of the dialect: int 2
   bytes, long 4, a pointer 2 by default) */
typedef char line[8];
typedef line page[3];
typedef int word;
typedef word counter;
typedef counter *counter_ptr;
typedef const char *cstring;
typedef struct node *link;
struct node { int value; link next; };
typedef int (*visit_fn)(link);
struct walker { visit_fn fn; counter seen; };
char pool[sizeof(page)];
int sizes[] = { sizeof(line), sizeof(page), sizeof(counter), sizeof(link) };

typedef struct { int x, y; } Point;
typedef Point *PointPtr;
typedef struct pair pair;
struct pair { int a; struct pair *next; pair *other; };

PointPtr farthest(Point *pts, int n)
{
    PointPtr best = pts;
    int i;
    for (i = 1; i < n; i++)
        if (pts[i].x + pts[i].y > best->x + best->y) best = &pts[i];
    return best;
}

int hidden(void)
{
    int word = 3;   /* an object of the type name's name hides it */
    return word * 2;
}

int show(link n) { return n->value; }

int walk(link head, struct walker *w)
{
    int total = 0;
    for (; head; head = head->next) {
        total += w->fn(head);
        w->seen++;
    }
    return total;
}

int kind(int size)
{
    switch (size) {
    case sizeof(line): return 1;
    case sizeof(counter): return 2;
    }
    return 0;
}

int oldstyle(a, b) counter a; cstring b; { return a + b[0]; }

int main()
{
    page pg;
    line *row = pg;
    counter c = 5;
    counter_ptr cp = &c;
    struct node n2 = { 20, 0 }, n1 = { 10, &n2 };
    struct walker w = { show, 0 };
    cstring msg = "ok";
    if (sizeof pg != 24 || sizeof pool != 24 || sizes[0] != 8 || sizes[1] != 24 || sizes[2] != 2 || sizes[3] != sizeof(struct node *)) return 1;
    pg[2][7] = 'z';
    row += 2;
    if ((*row)[7] != 'z' || row[0][7] != 'z') return 2;
    *cp += 1;
    if (c != 6) return 3;
    if (walk(&n1, &w) != 30 || w.seen != 2) return 4;
    if (kind(8) != 1 || kind(2) != 2) return 5;
    if (oldstyle(1, msg) != 1 + 'o') return 6;
    {
        typedef long counter;
        counter big = 70000L;
        if (sizeof(counter) != 4 || big != 70000L) return 7;
    }
    if (sizeof(counter) != 2) return 8;
    if ((counter_ptr)0 != 0 || ((cstring)msg)[1] != 'k') return 9;
    {
        Point pts[] = { { 1, 2 }, { 5, 5 }, { 3, 0 } };
        pair p1, p2;
        p1.next = &p2;
        p1.other = &p1;
        p2.a = 4;
        if (farthest(pts, 3) != &pts[1] || sizeof(Point) != 4) return 10;
        if (p1.next->a != 4 || p1.other != &p1 || hidden() != 6) return 11;
    }
    return 0;
}
