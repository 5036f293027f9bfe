/* a scene graph: its nodes lie in a bank, linked by banked pointers to their parent, first
   child and next sibling; each names itself through a near pointer into a near name area.
   Children are appended and moved through a banked pointer to the link to change, positions
   are summed up the parents, and nodes are found by a path of names. */
struct node {
    near char *name;
    int x, y;
    banked struct node *parent;
    banked struct node *child;
    banked struct node *next;
};

typedef banked struct node *nref;
typedef banked nref *nlink;  /* a banked pointer to a link held in a node */

banked struct node pool[8];
int used;
near char names[40];
int names_used;

near char *keep_name(const char *s)
{
    near char *start = names + names_used;
    while ((names[names_used++] = *s++) != 0) {
    }
    return start;
}

/* the link holding the last sibling's next, or the parent's first child */
nlink tail_link(nref parent)
{
    nref banked *link = &parent->child;
    while (*link) link = &(*link)->next;
    return link;
}

nref make(const char *name, int x, int y, nref parent)
{
    nref n = &pool[used++];
    n->name = keep_name(name);
    n->x = x;
    n->y = y;
    n->child = 0;
    n->next = 0;
    n->parent = parent;
    if (parent) *tail_link(parent) = n;
    return n;
}

void unlink_node(nref n)
{
    nref banked *link = &n->parent->child;
    while (*link != n) link = &(*link)->next;
    *link = n->next;
    n->next = 0;
}

void move_under(nref n, nref parent)
{
    unlink_node(n);
    n->parent = parent;
    *tail_link(parent) = n;
}

int world_x(nref n)
{
    int x = 0;
    for (; n; n = n->parent) x += n->x;
    return x;
}

int world_y(nref n)
{
    return n ? n->y + world_y(n->parent) : 0;
}

/* the name matches the path's piece up to '/' or its end */
int matches(near char *name, const char *piece)
{
    while (*name && *name == *piece) {
        name++;
        piece++;
    }
    return *name == 0 && (*piece == '/' || *piece == 0);
}

nref find(nref from, const char *path)
{
    nref c;
    while (*path) {
        for (c = from->child; c && !matches(c->name, path); c = c->next) {
        }
        if (!c) return 0;
        from = c;
        while (*path && *path != '/') path++;
        if (*path == '/') path++;
    }
    return from;
}

int count(nref n)
{
    int k = 1;
    nref c;
    for (c = n->child; c; c = c->next) k += count(c);
    return k;
}

int main()
{
    nref root, ship, gun, flag, moon, r;
    near char *label;
    root = make("world", 0, 0, 0);
    ship = make("ship", 100, 50, root);
    gun = make("gun", 8, -4, ship);
    flag = make("flag", -6, -20, ship);
    moon = make("moon", 300, 20, root);
    make("crater", 5, 5, moon);
    if (count(root) != 6 || used != 6) return 1;
    if (root->child != ship || ship->next != moon || ship->child->next != flag) return 2;
    if (world_x(gun) != 108 || world_y(flag) != 30) return 3;
    r = find(root, "ship/gun");
    if (r != gun || find(root, "moon/crater") != &pool[5]) return 4;
    if (find(root, "ship/sail") != 0 || find(root, "") != root) return 5;
    if (r->name[0] != 'g' || r->name != names + 11) return 6;
    move_under(gun, moon);
    if (ship->child != flag || flag->next != 0) return 7;
    if (moon->child->next != gun || gun->parent != moon) return 8;
    if (world_x(gun) != 308 || find(root, "moon/gun") != gun) return 9;
    if (count(ship) != 2 || count(moon) != 3) return 10;
    label = gun->parent == moon ? moon->name : ship->name;
    if (label != moon->name || !matches(label, "moon")) return 11;
    unlink_node(flag);
    if (ship->child != 0 || count(root) != 5) return 12;
    return 0;
}
