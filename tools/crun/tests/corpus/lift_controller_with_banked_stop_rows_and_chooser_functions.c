/* a lift controller: two cars serve a building of 16 floors; calls wait in a near queue, each
   car keeps its stops in a banked row of flags, and a chooser function (nearest car or least
   busy car) picks the car for each call; the simulation steps until every call is served and
   totals the waits and the floors travelled. */
#define FLOORS 16
#define NCALLS 8

struct call { unsigned char from, to; int time; };
struct car {
    int floor;
    int dir;
    banked unsigned char *stops;
    int pending;
    long travelled;
};

typedef struct car *(*chooser)(near struct call *c);

banked unsigned char stop_rows[2][FLOORS];
struct car cars[2];
near struct call queue[NCALLS];
near int head, tail;

struct call script[NCALLS] = {
    { 0, 9, 0 }, { 12, 3, 1 }, { 5, 6, 2 }, { 15, 0, 4 },
    { 2, 14, 5 }, { 7, 1, 7 }, { 10, 11, 8 }, { 3, 8, 12 }
};

int distance(struct car *c, int floor) { return c->floor > floor ? c->floor - floor : floor - c->floor; }

struct car *nearest(near struct call *c)
{
    return distance(&cars[1], c->from) < distance(&cars[0], c->from) ? &cars[1] : &cars[0];
}

struct car *least_busy(near struct call *c)
{
    return cars[1].pending < cars[0].pending ? &cars[1] : &cars[0];
}

void add_stop(struct car *c, int floor)
{
    if (!c->stops[floor]) { c->stops[floor] = 1; c->pending++; }
}

/* one step of a car: serve its floor, then move toward the nearest stop in its direction */
void step(struct car *c)
{
    int f;
    if (c->stops[c->floor]) { c->stops[c->floor] = 0; c->pending--; }
    if (!c->pending) { c->dir = 0; return; }
    if (c->dir == 0) c->dir = 1;
    for (f = c->floor + c->dir; f >= 0 && f < FLOORS; f += c->dir)
        if (c->stops[f]) break;
    if (f < 0 || f >= FLOORS) c->dir = -c->dir;
    c->floor += c->dir;
    c->travelled++;
}

long simulate(chooser pick, int *ticks)
{
    int t, i, next = 0;
    long waits = 0;
    struct car *c;
    for (i = 0; i < 2; i++) {
        cars[i].floor = i * 8; cars[i].dir = 0; cars[i].pending = 0; cars[i].travelled = 0;
        cars[i].stops = stop_rows[i];
        for (t = 0; t < FLOORS; t++) cars[i].stops[t] = 0;
    }
    head = tail = 0;
    for (t = 0; t < 200; t++) {
        while (next < NCALLS && script[next].time == t) queue[tail++] = script[next++];
        while (head < tail) {
            c = pick(&queue[head]);
            add_stop(c, queue[head].from);
            add_stop(c, queue[head].to);
            waits += t - queue[head].time + distance(c, queue[head].from);
            head++;
        }
        step(&cars[0]);
        step(&cars[1]);
        if (next == NCALLS && !cars[0].pending && !cars[1].pending) break;
    }
    *ticks = t;
    return waits;
}

int main(void)
{
    int ticks_near, ticks_busy;
    long w1, w2;
    chooser choosers[2];
    choosers[0] = nearest;
    choosers[1] = least_busy;
    w1 = simulate(choosers[0], &ticks_near);
    if (w1 != 24 || ticks_near != 27) return 1;
    if (cars[0].travelled + cars[1].travelled != 49) return 2;
    w2 = simulate(choosers[1], &ticks_busy);
    if (w2 != 28 || ticks_busy != 27) return 3;
    if (stop_rows[0][3] || stop_rows[1][14] || cars[0].pending) return 4;
    if (head != NCALLS || queue[7].from != 3) return 5;
    return 0;
}
