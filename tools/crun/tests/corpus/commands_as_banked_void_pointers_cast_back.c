/* Commands keep their handlers, banked functions and common ones, as banked void pointers, and
   cast them back to a banked pointer to function to call them or to keep them in a table. */
typedef banked int (*cmd_fn)(int);

struct command {
    char key;
    banked void *handler;
};

int level = 10;

banked int up(int n) { level += n; return level; }
banked int down(int n) { level -= n; return level; }
int reset(int n) { level = n; return level; }

struct command table[4];

void * banked handler_of(char key)
{
    int i;
    for (i = 0; i < 4; i++)
        if (table[i].key == key)
            return table[i].handler;
    return 0;
}

int perform(char key, int n)
{
    banked void *h = handler_of(key);
    if (h == 0) return -1;
    return ((cmd_fn)h)(n);
}

int main()
{
    static cmd_fn order[3];
    int i;
    table[0].key = '+';
    table[0].handler = (banked void *)up;
    table[1].key = '-';
    table[1].handler = (banked void *)down;
    table[2].key = '0';
    table[2].handler = (banked void *)reset;
    table[3].key = '?';
    table[3].handler = 0;
    if (perform('+', 5) != 15) return 1;
    if (perform('-', 3) != 12) return 2;
    if (perform('0', 7) != 7) return 3;
    if (perform('?', 1) != -1) return 4;
    if (perform('x', 1) != -1) return 5;
    for (i = 0; i < 3; i++)
        order[i] = (cmd_fn)table[2 - i].handler;
    if (order[0](1) != 1 || order[1](1) != 0 || order[2](1) != 1) return 6;
    if (order[0] != (cmd_fn)reset) return 7;
    if ((cmd_fn)handler_of('+') != up) return 8;
    if (handler_of('-') != (banked void *)down) return 9;
    return 0;
}
