/* one-dimensional cellular automata: each generation is a row in a bank, reached through a
   table of banked row pointers that is rotated as generations go by; the rule is a number whose
   bits give the next cell for each neighbourhood, and a population is counted per rule through
   a function returning a banked pointer to the rows. */
#define WIDTH 24
#define KEEP 4

typedef banked unsigned char *cells;
typedef banked cells *history;

struct world {
    unsigned char rule;
    int age;
    history rows;               /* rows[0] is the newest */
};

banked unsigned char store[KEEP][WIDTH];
banked cells ring[KEEP];

history reset(struct world *w, unsigned char rule)
{
    int i, j;
    for (i = 0; i < KEEP; i++) {
        ring[i] = store[i];
        for (j = 0; j < WIDTH; j++) ring[i][j] = 0;
    }
    ring[0][WIDTH / 2] = 1;
    w->rule = rule;
    w->age = 0;
    w->rows = ring;
    return ring;
}

void step(struct world *w)
{
    cells oldest = w->rows[KEEP - 1], now = w->rows[0];
    int i;
    for (i = KEEP - 1; i > 0; i--) w->rows[i] = w->rows[i - 1];
    w->rows[0] = oldest;
    for (i = 0; i < WIDTH; i++) {
        int l = i ? now[i - 1] : 0, r = i < WIDTH - 1 ? now[i + 1] : 0;
        int n = l * 4 + now[i] * 2 + r;
        oldest[i] = (unsigned char)((w->rule >> n) & 1);
    }
    w->age++;
}

int population(cells row)
{
    int i, n = 0;
    for (i = 0; i < WIDTH; i++) n += row[i];
    return n;
}

long signature(history h)
{
    long s = 0;
    int i;
    for (i = 0; i < WIDTH; i++) s = s * 3 + h[0][i] + h[1][i];
    return s;
}

int main(void)
{
    static const unsigned char rules[] = { 90, 30, 110, 250 };
    static const int after8[] = { 2, 7, 8, 9 };
    struct world w;
    history h;
    int r, g;
    for (r = 0; r < 4; r++) {
        h = reset(&w, rules[r]);
        for (g = 0; g < 8; g++) step(&w);
        if (w.age != 8 || h[0] != store[0]) return 1;
        if (population(w.rows[0]) != after8[r]) return 10 + r;
    }
    reset(&w, 90);
    step(&w);
    step(&w);
    if (population(w.rows[0]) != 2 || population(w.rows[1]) != 2 || population(w.rows[2]) != 1)
        return 2;
    if (w.rows[0][WIDTH / 2 - 2] != 1 || w.rows[0][WIDTH / 2] != 0) return 3;
    if (signature(w.rows) == signature(w.rows + 1)) return 4;
    return 0;
}
