/* a keyboard driver: the matrix's row-select and column-read registers form a structure in
   common memory, the debounce state is kept near, and the key maps for the plain and shifted
   layers lie in a bank and are chosen through a far pointer returned by a function */
#define ROWS 4
#define COLS 4

struct keyport { unsigned char select; unsigned char columns; unsigned char leds; };

typedef far const char *fmap;

far const char plain_map[ROWS * COLS] = "1234qwerasdfzx ;";
far const char shift_map[ROWS * COLS] = "!@#$QWERASDFZX :";

near struct keyport kbd;
near unsigned char prev[ROWS];
near unsigned char count[ROWS * COLS];
near char typed[12];
near unsigned char typed_n;

/* the simulated keys held down: one bit per column for each row */
static unsigned char held[ROWS];

void matrix_answer(near struct keyport *k)
{
    unsigned char r;
    for (r = 0; r < ROWS; r++)
        if (k->select == (unsigned char)(1 << r)) { k->columns = held[r]; return; }
    k->columns = 0;
}

fmap layer(near struct keyport *k)
{
    return (k->leds & 1) ? shift_map : plain_map;
}

void press(fmap map, int key)
{
    if (typed_n < sizeof typed - 1) typed[typed_n++] = map[key];
    typed[typed_n] = 0;
}

/* one scan: a key counts when seen down on two scans in a row */
int scan(near struct keyport *k)
{
    int r, c, events = 0;
    fmap map = layer(k);
    for (r = 0; r < ROWS; r++) {
        unsigned char now;
        k->select = (unsigned char)(1 << r);
        matrix_answer(k);
        now = k->columns;
        for (c = 0; c < COLS; c++) {
            near unsigned char *n = &count[r * COLS + c];
            if (now & prev[r] & (1 << c)) {
                if (++*n == 1) { press(map, r * COLS + c); events++; }
            } else if (!(now & (1 << c))) {
                *n = 0;
            }
        }
        prev[r] = now;
    }
    return events;
}

int near_same(near char *a, const char *b)
{
    while (*a && *a == *b) { a++; b++; }
    return *a == *b;
}

int main()
{
    int e = 0;

    held[1] = 0x01;              /* q */
    e += scan(&kbd);
    if (e != 0) return 1;
    e += scan(&kbd);
    e += scan(&kbd);
    if (e != 1 || !near_same(typed, "q")) return 2;
    held[1] = 0;
    held[3] = 0x04;              /* space */
    scan(&kbd);
    scan(&kbd);
    if (!near_same(typed, "q ")) return 3;
    kbd.leds |= 1;
    held[3] = 0;
    held[0] = 0x08;              /* shifted 4 */
    held[2] = 0x02;              /* shifted s */
    scan(&kbd);
    scan(&kbd);
    if (!near_same(typed, "q $S")) return 4;
    if (count[3] != 1 || count[9] != 1 || count[1 * COLS] != 0) return 5;
    if (layer(&kbd)[4] != 'Q' || layer(&kbd) != shift_map) return 6;
    kbd.leds = 0;
    if (layer(&kbd)[15] != ';') return 7;
    if (kbd.select != 8 || typed_n != 4) return 8;
    return 0;
}
