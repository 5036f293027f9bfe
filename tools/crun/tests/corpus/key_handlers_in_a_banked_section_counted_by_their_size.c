/* key handlers kept in a user section with the bank attribute: a table of function pointers,
   a single hook and the key codes beside them; the tables are walked to the count their sizes
   give, the hook is replaced and restored, and a byte copy of the table is checked */
.sname user_section_4 keys,BANK

typedef int (*handler)(int);

int moves, fires, last;

int up(int k) { moves++; last = k; return 1; }
int down(int k) { moves--; last = k; return 2; }
int fire(int k) { fires++; last = k; return 3; }
int ignore(int k) { return 0; }

user_4 handler handlers[3] = { up, down, fire };
user_4 unsigned char codes[3] = { 'w', 's', ' ' };
user_4 handler hook = ignore;
user_4 int (*spare[2])(int);

#define NHANDLERS (sizeof handlers / sizeof(handler))

int dispatch(int key)
{
    unsigned int i;
    for (i = 0; i < NHANDLERS; i++)
        if (codes[i] == key) return handlers[i](key);
    return hook(key);
}

int run(const char *keys)
{
    int sum = 0;
    while (*keys) sum += dispatch(*keys++);
    return sum;
}

int main()
{
    handler saved;
    unsigned int i;

    if (NHANDLERS != 3 || sizeof hook != sizeof(handler)) return 1;
    if (sizeof spare != 2 * sizeof(handler) || sizeof spare[1] != sizeof hook) return 2;
    if (sizeof codes / sizeof codes[0] != NHANDLERS) return 3;

    if (run("ww s") != 1 + 1 + 3 + 2 || moves != 1 || fires != 1 || last != 's') return 4;
    if (run("xyz") != 0 || last != 's') return 5;

    saved = hook;
    hook = fire;
    if (run("q") != 3 || fires != 2 || last != 'q') return 6;
    hook = saved;
    if (run("q") != 0 || fires != 2) return 7;

    for (i = 0; i < sizeof spare / sizeof spare[0]; i++) spare[i] = handlers[NHANDLERS - 1 - i];
    if (spare[0] != fire || spare[1](7) != 2 || moves != 0) return 8;
    return 0;
}
