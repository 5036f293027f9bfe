/* a road map: towns and the roads leaving them lie in banks, each town holding a banked list
   of its roads; a breadth-first search from one town fills in distances and the town each
   was reached from, kept in a queue of banked town pointers, and routes are read back. */
#define TOWNS 9
#define ROADS 24

struct road;

struct town {
    char name;
    int hops;
    int km;
    banked struct town *from;
    banked struct road *roads;
};

struct road {
    banked struct town *to;
    int km;
    banked struct road *next;
};

typedef banked struct town *town_ref;
typedef banked struct road *road_ref;

banked struct town towns[TOWNS];
banked struct road roads[ROADS];
int nroads;

void connect(int a, int b, int km)
{
    road_ref r = &roads[nroads++];
    r->to = &towns[b];
    r->km = km;
    r->next = towns[a].roads;
    towns[a].roads = r;
    r = roads + nroads++;
    r->to = towns + a;
    r->km = km;
    r->next = towns[b].roads;
    towns[b].roads = r;
}

int search(town_ref start)
{
    town_ref queue[TOWNS];
    int head = 0, tail = 0;
    town_ref t;
    road_ref r;
    for (t = towns; t < towns + TOWNS; t++) {
        t->hops = -1;
        t->from = 0;
    }
    start->hops = 0;
    start->km = 0;
    queue[tail++] = start;
    while (head < tail) {
        t = queue[head++];
        for (r = t->roads; r; r = r->next)
            if (r->to->hops < 0) {
                r->to->hops = t->hops + 1;
                r->to->km = t->km + r->km;
                r->to->from = t;
                queue[tail++] = r->to;
            }
    }
    return tail;
}

/* the route to t as town names, start first; its length */
int route(town_ref t, char *out)
{
    int n = t->hops + 1, i = n;
    out[n] = 0;
    while (t) {
        out[--i] = t->name;
        t = t->from;
    }
    return i == 0 ? n : -1;
}

int main()
{
    char path[TOWNS + 1];
    int i, reached;
    town_ref far_one;

    for (i = 0; i < TOWNS; i++) {
        towns[i].name = 'A' + i;
        towns[i].roads = 0;
    }
    nroads = 0;
    connect(0, 1, 12);
    connect(0, 2, 30);
    connect(1, 3, 8);
    connect(2, 3, 5);
    connect(3, 4, 17);
    connect(4, 5, 9);
    connect(2, 6, 40);
    connect(6, 5, 3);
    connect(5, 7, 11);
    /* town I has no roads */
    reached = search(&towns[0]);
    if (reached != 8 || towns[8].hops != -1 || towns[8].from != 0) return 1;
    if (towns[3].hops != 2 || towns[5].hops != 3 || towns[7].hops != 4) return 2;
    if (route(&towns[7], path) != 5 || path[0] != 'A' || path[4] != 'H') return 3;
    if (path[1] != 'C' || path[2] != 'G' || path[3] != 'F' || towns[7].km != 30 + 40 + 3 + 11) return 4;
    if (towns[4].from != &towns[3] || towns[3].from != towns + 2 || towns[4].km != 30 + 5 + 17)
        return 5;
    reached = search(towns + 7);
    if (reached != 8 || towns[0].hops != 4) return 6;
    for (i = 0, far_one = towns; i < TOWNS; i++)
        if (towns[i].hops > far_one->hops) far_one = &towns[i];
    if (far_one->name != 'A' && far_one->name != 'B') return 7;
    if (route(far_one, path) != 5 || path[0] != 'H' || path[1] != 'F') return 8;
    if (search(&towns[8]) != 1 || towns[0].hops != -1) return 9;
    return 0;
}
