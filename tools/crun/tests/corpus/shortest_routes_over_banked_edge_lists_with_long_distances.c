/* shortest routes over a rail network: towns hold the heads of their edge lists, the edges
   lie in a bank and are linked by banked pointers, distances are long metres; Dijkstra's method
   picks the nearest unsettled town by a linear scan and the route is read back through the
   previous-town table. */
#define TOWNS 7
#define EDGES 24

struct edge {
    int to;
    long metres;
    banked struct edge *next;
};

typedef banked struct edge *eref;

struct town {
    char name;
    eref first;
};

banked struct edge pool[EDGES];
struct town towns[TOWNS];
int used;

void link(int a, int b, long metres)
{
    int k;
    for (k = 0; k < 2; k++) {
        eref e = &pool[used++];
        e->to = k ? a : b;
        e->metres = metres;
        e->next = towns[k ? b : a].first;
        towns[k ? b : a].first = e;
    }
}

/* fills dist and prev from start; unreachable towns keep -1 */
void routes(int start, long *dist, int *prev)
{
    char done[TOWNS];
    int i, step;
    for (i = 0; i < TOWNS; i++) {
        dist[i] = -1;
        prev[i] = -1;
        done[i] = 0;
    }
    dist[start] = 0;
    for (step = 0; step < TOWNS; step++) {
        int best = -1;
        eref e;
        for (i = 0; i < TOWNS; i++)
            if (!done[i] && dist[i] >= 0 && (best < 0 || dist[i] < dist[best])) best = i;
        if (best < 0) break;
        done[best] = 1;
        for (e = towns[best].first; e; e = e->next) {
            long d = dist[best] + e->metres;
            if (dist[e->to] < 0 || d < dist[e->to]) {
                dist[e->to] = d;
                prev[e->to] = best;
            }
        }
    }
}

int path(int *prev, int to, char *out)
{
    int n = 0, i;
    char t;
    for (; to >= 0; to = prev[to]) out[n++] = towns[to].name;
    for (i = 0; i < n / 2; i++) {
        t = out[i];
        out[i] = out[n - 1 - i];
        out[n - 1 - i] = t;
    }
    out[n] = 0;
    return n;
}

int main(void)
{
    long dist[TOWNS];
    int prev[TOWNS], i, n;
    char way[TOWNS + 1];
    for (i = 0; i < TOWNS; i++) {
        towns[i].name = (char)('A' + i);
        towns[i].first = 0;
    }
    link(0, 1, 70000L);
    link(0, 2, 90000L);
    link(1, 2, 15000L);
    link(1, 3, 150000L);
    link(2, 4, 110000L);
    link(3, 4, 20000L);
    link(4, 5, 90000L);
    link(3, 5, 120000L);
    if (used != 16) return 1;
    routes(0, dist, prev);
    if (dist[2] != 85000L || dist[4] != 195000L || dist[3] != 215000L) return 2;
    if (dist[5] != 285000L || dist[6] != -1) return 3;
    n = path(prev, 5, way);
    if (n != 5 || way[0] != 'A' || way[2] != 'C' || way[4] != 'F') return 4;
    routes(5, dist, prev);
    n = path(prev, 1, way);
    if (dist[1] != 215000L || n != 4 || way[1] != 'E' || way[2] != 'C') return 5;
    return 0;
}
