/* a coin-operated turnstile: its handlers are kept in tables indexed by state and event (a
   table of its own, one in the machine's structure, one of banked handlers), reached by rows
   and by single slots, and a row of handlers is handed to the routine that runs an event */
#define LOCKED 0
#define OPEN 1
#define JAMMED 2
#define COIN 0
#define PUSH 1

int coins;
int passes;
int alarms;

int take_coin(int s) { coins++; return OPEN; }
int refuse(int s) { alarms++; return s; }
int pass(int s) { passes++; return LOCKED; }
int keep(int s) { return s; }
int clear(int s) { return LOCKED; }

int (*rules[3][2])(int) = {
    { take_coin, refuse },
    { keep, pass },
    { clear, refuse },
};

int (* banked night[3][2])(int) = {
    { refuse, refuse },
    { keep, pass },
    { clear, clear },
};

struct turnstile {
    int state;
    int (*on[3][2])(int);
};

struct turnstile gate;

/* an event run through the row of the current state */
int run_row(int (*(*row)[2])(int), int event, int state) { return (*row)[event](state); }
int run_banked_row(int (* banked (*row)[2])(int), int event, int state) { return row[0][event](state); }
/* an event run through a whole table */
int run_table(int (*t[][2])(int), int state, int event) { return t[state][event](state); }
/* an event run through the slots of one state */
int run_slots(int (**slots)(int), int event, int state) { return slots[event](state); }
int run_banked_slots(int (* banked *slots)(int), int event, int state) { return (*(slots + event))(state); }

int main()
{
    int s = LOCKED;
    int i;
    int (*(*row)[2])(int);
    int (* banked (*brow)[2])(int);
    int (**cell)(int);
    int (*local[3][2])(int);
    static char events[6] = { PUSH, COIN, PUSH, COIN, COIN, PUSH };

    for (i = 0; i < 6; i++) {
        row = &rules[s];
        s = run_row(row, events[i], s);
    }
    if (s != LOCKED || coins != 2 || passes != 2 || alarms != 1) return 1;

    /* the row as a pointer to its first handler, and a single slot */
    cell = rules[OPEN];
    if (cell[PUSH](OPEN) != LOCKED) return 2;
    cell = &rules[LOCKED][COIN];
    if ((*cell)(LOCKED) != OPEN) return 3;
    if (run_slots(rules[JAMMED], COIN, JAMMED) != LOCKED) return 4;

    /* rows stepped and compared */
    row = rules;
    row++;
    if (row != &rules[OPEN] || row - rules != 1) return 5;
    if (rules[2][0](JAMMED) != LOCKED) return 6;
    row = s == LOCKED ? rules + 2 : &rules[0];
    if ((*row)[COIN](JAMMED) != LOCKED) return 7;
    if (sizeof(*row) != 2 * sizeof(rules[0][0])) return 8;
    if (sizeof(rules[1]) != sizeof(*row)) return 9;
    if (run_table(rules, LOCKED, COIN) != OPEN) return 10;

    /* the machine's own table */
    for (i = 0; i < 3; i++) {
        gate.on[i][COIN] = rules[i][COIN];
        gate.on[i][PUSH] = rules[i][PUSH];
    }
    gate.state = OPEN;
    row = &gate.on[gate.state];
    gate.state = (*row)[PUSH](gate.state);
    if (gate.state != LOCKED || passes != 4) return 11;
    if (run_row(gate.on + OPEN, PUSH, OPEN) != LOCKED) return 12;
    if (run_slots(gate.on[LOCKED], COIN, LOCKED) != OPEN) return 13;
    if (run_table(gate.on, JAMMED, COIN) != LOCKED) return 14;

    /* the night rules: banked handlers */
    brow = &night[LOCKED];
    if ((*brow)[COIN](LOCKED) != LOCKED || alarms != 2) return 15;
    brow = night + OPEN;
    if (run_banked_row(brow, PUSH, OPEN) != LOCKED) return 16;
    if (run_banked_row(&night[JAMMED], COIN, JAMMED) != LOCKED) return 17;
    if (run_banked_slots(night[OPEN], COIN, OPEN) != OPEN) return 18;
    if (run_banked_slots(&night[JAMMED][0], PUSH, JAMMED) != LOCKED) return 19;
    night[OPEN][COIN] = take_coin;
    if ((*brow)[COIN](OPEN) != OPEN || coins != 6) return 20;

    /* a table on the stack */
    local[JAMMED][PUSH] = refuse;
    local[OPEN][PUSH] = pass;
    row = &local[OPEN];
    if (row[0][PUSH](OPEN) != LOCKED) return 21;
    if (run_row(&local[JAMMED], PUSH, JAMMED) != JAMMED || alarms != 3) return 22;
    if (run_slots(local[OPEN], PUSH, OPEN) != LOCKED) return 23;
    return 0;
}
