/* a tokenizer run as a state machine: each state is a structure holding the function that
   handles a character and returns the next state's number; the machine keeps a pointer to its
   current state and a banked pointer to where the tokens go. */
enum { START, NUMBER, WORD, DONE, NSTATES };

struct token { char kind; int value; };

struct machine;
struct state {
    int (*on_char)(struct machine *m, char c);
    char name;
};

struct machine {
    struct state *cur;
    banked struct token *out;
    int value;
    int steps;
};

banked struct token tokens[8];

int emit(struct machine *m, char kind)
{
    m->out->kind = kind;
    m->out->value = m->value;
    m->out++;
    m->value = 0;
    return 0;
}

int on_start(struct machine *m, char c)
{
    if (c >= '0' && c <= '9') { m->value = c - '0'; return NUMBER; }
    if (c >= 'a' && c <= 'z') { m->value = 1; return WORD; }
    if (c == 0) return DONE;
    return START;
}

int on_number(struct machine *m, char c)
{
    if (c >= '0' && c <= '9') { m->value = m->value * 10 + (c - '0'); return NUMBER; }
    emit(m, 'n');
    return on_start(m, c);
}

int on_word(struct machine *m, char c)
{
    if (c >= 'a' && c <= 'z') { m->value++; return WORD; }
    emit(m, 'w');
    return on_start(m, c);
}

int on_done(struct machine *m, char c) { return c == 0 ? DONE : DONE; }

struct state states[NSTATES] = {
    { on_start, 's' }, { on_number, 'n' }, { on_word, 'w' }, { on_done, 'd' },
};

int run(struct machine *m, char *text)
{
    int next;
    m->cur = &states[START];
    m->out = tokens;
    m->value = 0;
    m->steps = 0;
    for (;;) {
        next = m->cur->on_char(m, *text);
        m->steps++;
        m->cur = states + next;
        if (m->cur->name == 'd' || *text == 0) break;
        text++;
    }
    return m->out - tokens;
}

int main()
{
    struct machine m;
    int n;
    n = run(&m, "let x1 = 120 + 7;");
    /* let, x, 1, 120, 7 */
    if (n != 5) return 1;
    if (tokens[0].kind != 'w' || tokens[0].value != 3) return 2;
    if (tokens[1].kind != 'w' || tokens[1].value != 1) return 3;
    if (tokens[2].kind != 'n' || tokens[2].value != 1) return 4;
    if (tokens[3].kind != 'n' || tokens[3].value != 120) return 5;
    if (tokens[4].kind != 'n' || tokens[4].value != 7) return 6;
    if (m.steps != 18) return 7;
    if (m.cur != &states[DONE]) return 8;
    n = run(&m, "9999 abc");
    if (n != 2 || tokens[0].value != 9999 || tokens[1].value != 3) return 9;
    if (m.out != tokens + 2) return 10;
    if (states[2].on_char != on_word) return 11;
    return 0;
}
