/* a turtle drawing language: a program is a list of { verb, argument } steps kept in a bank,
   each verb found in a table of handlers; repeat blocks are run by recursion, and the turtle
   draws into a canvas whose rows are near byte rows reached through a structure of pointers. */
#define SIZE 8

struct turtle;
typedef int (*verb)(struct turtle *t, int arg);

struct step {
    char word;
    int arg;                    /* a count; for '[' the steps in the block */
};

struct canvas {
    near unsigned char *row[SIZE];
    int inked;
};

struct turtle {
    int x, y, dir;              /* dir 0 east, 1 south, 2 west, 3 north */
    char pen;
    struct canvas *paper;
    banked struct step *pc;
};

struct binding { char word; verb run; };

near unsigned char pixels[SIZE][SIZE];
banked struct step code[24];

int forward(struct turtle *t, int n)
{
    static const signed char dx[4] = { 1, 0, -1, 0 }, dy[4] = { 0, 1, 0, -1 };
    while (n-- > 0) {
        int nx = t->x + dx[t->dir], ny = t->y + dy[t->dir];
        if (nx < 0 || ny < 0 || nx >= SIZE || ny >= SIZE) return 0;
        t->x = nx;
        t->y = ny;
        if (t->pen && !t->paper->row[ny][nx]) {
            t->paper->row[ny][nx] = 1;
            t->paper->inked++;
        }
    }
    return 1;
}
int right(struct turtle *t, int n) { t->dir = (t->dir + n) & 3; return 1; }
int left(struct turtle *t, int n) { return right(t, 4 - (n & 3)); }
int pen(struct turtle *t, int down) { t->pen = (char)down; return 1; }

struct binding verbs[] = { { 'F', forward }, { 'R', right }, { 'L', left }, { 'P', pen } };

verb lookup(char w)
{
    int i;
    for (i = 0; i < (int)(sizeof verbs / sizeof verbs[0]); i++)
        if (verbs[i].word == w) return verbs[i].run;
    return 0;
}

/* runs n steps from t->pc; answers 0 when a step fails */
int run(struct turtle *t, int n)
{
    while (n-- > 0) {
        banked struct step *s = t->pc++;
        if (s->word == '[') {
            banked struct step *body = t->pc + 1;
            int times = s[1].arg, k;
            for (k = 0; k < times; k++) {
                t->pc = body;
                if (!run(t, s->arg)) return 0;
            }
            n -= s->arg + 1;                /* the count step and the block */
        } else {
            verb v = lookup(s->word);
            if (!v || !v(t, s->arg)) return 0;
        }
    }
    return 1;
}

int load(const char *text, banked struct step *out)
{
    int n = 0;
    while (*text) {
        out[n].word = *text++;
        out[n].arg = 0;
        while (*text >= '0' && *text <= '9') out[n].arg = out[n].arg * 10 + (*text++ - '0');
        n++;
    }
    return n;
}

int main(void)
{
    struct canvas c;
    struct turtle t;
    int i, j, n;
    for (i = 0; i < SIZE; i++) {
        c.row[i] = pixels[i];
        for (j = 0; j < SIZE; j++) pixels[i][j] = 0;
    }
    c.inked = 0;
    t.x = t.y = t.dir = 0;
    t.pen = 1;
    t.paper = &c;
    n = load("P1[2#4F5R1P0F2P1", code);   /* a 6 by 6 square, then a gap and a mark */
    t.pc = code;
    if (n != 8 || !run(&t, n)) return 1;
    if (c.inked != 20 || t.x != 2 || t.y != 0 || t.dir != 0 || t.pc != code + n) return 2;
    if (!pixels[5][5] || pixels[1][1] || !pixels[0][5] || !pixels[5][0]) return 3;
    if (load("L1F3", code) != 2) return 5;
    t.pc = code;
    if (run(&t, 2) || t.dir != 3 || t.y != 0) return 4;
    return 0;
}
