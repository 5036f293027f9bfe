/* a command table: structures holding a name and a handler taking a near scratch buffer,
   looked up by name and called through the member; the handlers parse their arguments from
   the scratch buffer and change a small machine state. */
struct machine {
    int acc;
    int mem[4];
    int errors;
};

struct command {
    char name[5];
    /* A nonzero result means failure, and execute adds it to the machine's errors. */
    int (*run)(struct machine *m, near char *args);
    unsigned char uses;
};

near char scratch[12];
struct machine vm;

/* Skips leading spaces, which matters because take_args keeps the one after the command word.
   Reading stops at the first character that is not a digit, and text with no digits gives 0. */
int number(near char *s)
{
    int v = 0, neg = 0;
    while (*s == ' ') s++;
    if (*s == '-') { neg = 1; s++; }
    while (*s >= '0' && *s <= '9') v = v * 10 + (*s++ - '0');
    return neg ? -v : v;
}

int do_load(struct machine *m, near char *a) { m->acc = number(a); return 0; }
int do_add(struct machine *m, near char *a) { m->acc += number(a); return 0; }
int do_store(struct machine *m, near char *a)
{
    int i = number(a);
    /* mem has four cells, so any other index is refused before memory is touched. */
    if (i < 0 || i > 3) return 1;
    m->mem[i] = m->acc;
    return 0;
}
int do_fetch(struct machine *m, near char *a)
{
    int i = number(a);
    if (i < 0 || i > 3) return 1;
    m->acc = m->mem[i];
    return 0;
}
/* The command takes no argument: leftover text is reported as an error, though acc has been
   negated by then. */
int do_neg(struct machine *m, near char *a) { m->acc = -m->acc; return a[0] != 0; }

struct command commands[] = {
    { "load", do_load, 0 },
    { "add", do_add, 0 },
    { "sto", do_store, 0 },
    { "get", do_fetch, 0 },
    { "neg", do_neg, 0 },
};

#define NCOMMANDS (sizeof(commands) / sizeof(commands[0]))

int same(char *a, char *b)
{
    while (*a && *a == *b) { a++; b++; }
    /* The table name must be used up and the line's word must end there too, so "add" matches "add
       30" but not "adds 30". */
    return *a == 0 && (*b == 0 || *b == ' ');
}

/* copies the arguments after the command word into the scratch buffer */
void take_args(char *line)
{
    near char *d = scratch;
    int n = 0;
    while (*line && *line != ' ') line++;
    /* Stops at 11 characters to leave the last byte of scratch for the terminator; anything longer
       is cut. */
    while (*line && n < 11) { *d++ = *line++; n++; }
    *d = 0;
}

int execute(char *line)
{
    int i;
    struct command *c;
    for (i = 0; i < NCOMMANDS; i++) {
        c = &commands[i];
        if (same(c->name, line)) {
            take_args(line);
            /* Counted before the handler runs, so failed calls are included: "sto 9" makes the
               fifth use of sto. */
            c->uses++;
            if (c->run(&vm, scratch)) vm.errors++;
            return i;
        }
    }
    vm.errors++;
    return -1;
}

char *program[] = {
    "load 12", "add 30", "sto 0", "load -5", "add 2", "sto 3", "neg", "sto 1",
    "get 0", "add -2", "sto 2", "jump 4", "sto 9", "get 3",
};

int main()
{
    int i, r;
    for (i = 0; i < 14; i++) {
        r = execute(program[i]);
        if (i == 11 && r != -1) return 1;
    }
    if (vm.mem[0] != 42) return 2;
    if (vm.mem[1] != 3) return 3;
    if (vm.mem[2] != 40) return 4;
    if (vm.mem[3] != -3) return 5;
    if (vm.acc != -3) return 6;
    /* The two errors are "jump 4", which matches no command, and "sto 9", whose index is out of
       range. */
    if (vm.errors != 2) return 7;
    if (commands[2].uses != 5 || commands[0].uses != 2) return 8;
    if (commands[4].run != do_neg) return 9;
    /* scratch still holds " 3" from the final "get 3", so this adds 3 to an acc of -3 and gives 0. */
    if ((*commands[1].run)(&vm, scratch) != 0 || vm.acc != 0) return 10;
    return 0;
}
