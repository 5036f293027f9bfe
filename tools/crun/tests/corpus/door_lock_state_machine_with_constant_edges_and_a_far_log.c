/* a keypad door lock run by a state machine: its edges are a constant table, each state's
   first edge is found through a constant table of pointers into it, the state's name comes
   from a table of constant strings, and every step is logged in a bank through a far pointer
   kept with the lock's near state record */
struct edge {
    unsigned char from;
    char key;
    unsigned char to;
};

enum { IDLE, ONE, TWO, OPEN, ALARM };

const struct edge edges[] = {
    { IDLE, '4', ONE },
    { ONE, '7', TWO }, { ONE, '4', ONE },
    { TWO, '1', OPEN }, { TWO, '4', ONE },
    { OPEN, '#', IDLE },
    { ALARM, '*', IDLE }
};
#define EDGES (sizeof edges / sizeof edges[0])

const struct edge *const first_edge[5] = {
    &edges[0], &edges[1], &edges[3], &edges[5], &edges[6]
};
const char *const state_names[5] = { "idle", "one", "two", "open", "alarm" };

struct lock {
    unsigned char state;
    unsigned char misses;
    far char *log;
};

far char log_area[40];
near struct lock door;

const struct edge *find_edge(unsigned char state, char key)
{
    const struct edge *e = first_edge[state];
    while (e < edges + EDGES && e->from == state) {
        if (e->key == key) return e;
        e++;
    }
    return 0;
}

void press(near struct lock *l, char key)
{
    const struct edge *e = find_edge(l->state, key);
    if (e) {
        l->state = e->to;
        l->misses = 0;
    } else if (++l->misses >= 3) {
        l->state = ALARM;
    } else {
        l->state = IDLE;
    }
    *l->log++ = state_names[l->state][0];
}

int press_all(near struct lock *l, const char *keys)
{
    int n = 0;
    while (*keys) {
        press(l, *keys++);
        n++;
    }
    return n;
}

int log_is(far char *from, far char *to, const char *want)
{
    while (from < to)
        if (*from++ != *want++) return 0;
    return *want == 0;
}

int main()
{
    far char *mark;
    const struct edge *e;

    door.state = IDLE;
    door.log = log_area;

    e = find_edge(TWO, '4');
    if (e != &edges[4] || e->to != ONE) return 1;
    if (find_edge(OPEN, '4') != 0 || find_edge(ALARM, '*') != first_edge[ALARM]) return 2;
    if (first_edge[TWO] - first_edge[ONE] != 2) return 3;

    if (press_all(&door, "4471#") != 5 || door.state != IDLE) return 4;
    if (door.log - log_area != 5 || !log_is(log_area, door.log, "ootoi")) return 5;

    mark = door.log;
    press_all(&door, "9");
    if (door.state != IDLE || door.misses != 1) return 6;
    press_all(&door, "88");
    if (door.state != ALARM || state_names[door.state] != state_names[4]) return 7;
    press_all(&door, "*471");
    if (door.state != OPEN || !log_is(mark, door.log, "iiaioto")) return 8;
    if (log_area[7] != 'a' || door.log != &log_area[12]) return 9;
    return 0;
}
