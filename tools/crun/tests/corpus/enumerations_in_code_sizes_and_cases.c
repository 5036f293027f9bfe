/* enumerations: constants counting on from 0 or from a value written before them, used in
   code, initializers, array sizes and case labels; enumeration types (an int) for objects,
   members, parameters, results and casts; a constant of an inner block hides an outer one
   (sizes of the dialect: int 2 bytes) */
enum color { RED, GREEN = 5, BLUE, LAST = BLUE * 2 + 1 };
enum { SMALL = -3, TINY };
enum color paint = GREEN;
int table[LAST];
enum color colors[] = { RED, BLUE };
struct pixel { enum color c; int x; } px = { BLUE, 3 };
struct msg { enum kind { PING, PONG = 4 } k; char body[PONG]; };

int name_len(enum color c)
{
    switch (c) {
    case RED: return 3;
    case GREEN: return 5;
    case BLUE: return 4;
    default: return 0;
    }
}

enum color next(enum color c) { return c == RED ? GREEN : c == GREEN ? BLUE : RED; }

int old_style(k) enum kind k; { return k + 1; }

/* a traffic light as a state machine over an enumeration */
enum light { STOP_RED, GO_GREEN, SLOW_AMBER };
enum light step(enum light s, int *wait)
{
    static int times[] = { 30, 25, 5 };
    enum light to = s == STOP_RED ? GO_GREEN : s == GO_GREEN ? SLOW_AMBER : STOP_RED;
    *wait += times[to];
    return to;
}

int main()
{
    enum color local = RED;
    enum state { IDLE, RUN, STOP } st = RUN;
    enum light l = STOP_RED;
    struct msg m;
    int i, wait = 0;
    static enum color sc = BLUE;
    if (RED != 0 || GREEN != 5 || BLUE != 6 || LAST != 13 || SMALL != -3 || TINY != -2) return 1;
    if (sizeof table != 26 || sizeof(enum color) != 2 || sizeof paint != 2 || sizeof m.body != 4) return 2;
    if (paint != GREEN || colors[1] != BLUE || px.c != BLUE) return 3;
    if (name_len(RED) != 3 || name_len(next(RED)) != 5 || name_len(7) != 0) return 4;
    for (i = RED; i < BLUE; i++) local = (enum color)i;
    if (local != GREEN || st != RUN || sc != 6) return 5;
    st = STOP;
    if (st - IDLE != 2) return 6;
    m.k = PONG;
    if (old_style(m.k) != 5) return 7;
    for (i = 0; i < 4; i++) l = step(l, &wait);
    if (l != GO_GREEN || wait != 25 + 5 + 30 + 25) return 8;
    {
        enum { RED = 100 };
        if (RED != 100) return 9;
    }
    if (RED != 0) return 10;
    return 0;
}
