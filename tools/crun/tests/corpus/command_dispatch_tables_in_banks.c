/* a command interpreter with dispatch tables: tables of function pointers where the model
   places them (initialised and filled by assignment), a banked table of them reached by index,
   a typedef of the handler type, a pointer to a table entry kept in a plain structure, and
   handlers reached through a pointer to the table */
typedef int (*handler)(int, int);

int op_add(int a, int b) { return a + b; }
int op_sub(int a, int b) { return a - b; }
int op_mul(int a, int b) { return a * b; }
int op_max(int a, int b) { return a > b ? a : b; }

handler ops[4] = { op_add, op_sub, op_mul, op_max };
handler spare[4];
banked handler extra[2];
const char names[4][4] = { "add", "sub", "mul", "max" };

struct command { char key; int arg; handler *entry; };

int lookup(char *word)
{
    int i;
    for (i = 0; i < 4; i++)
        if (names[i][0] == word[0] && names[i][1] == word[1]) return i;
    return -1;
}

int run(handler *table, int i, int a, int b)
{
    return table[i](a, b);
}

int apply(struct command *c, int acc)
{
    return (*c->entry)(acc, c->arg);
}

handler choose(int i) { return ops[i]; }

int main()
{
    struct command prog[4];
    handler *bt;
    handler h;
    int i, acc;

    if (ops[0](2, 3) != 5 || ops[2](6, 7) != 42) return 1;
    if (run(ops, 1, 10, 4) != 6 || run(ops, 3, -2, 9) != 9) return 2;
    if (lookup("mul") != 2 || lookup("xyz") != -1) return 3;

    for (i = 0; i < 4; i++) spare[3 - i] = ops[i];
    if (spare[0](3, 8) != 8 || spare[3](3, 8) != 11) return 4;
    if (run(spare, 2, 9, 4) != 5) return 5;

    bt = ops + 1;
    if ((*bt)(9, 2) != 7 || bt[1](5, 5) != 25) return 6;
    bt++;
    if (bt != &ops[2] || bt[-2] != op_add) return 7;

    h = choose(3);
    if (h != op_max || h(4, 1) != 4) return 8;
    h = ops[lookup("sub")];
    if (h(1, 1) != 0) return 9;

    prog[0].key = 'a'; prog[0].arg = 5; prog[0].entry = &ops[0];
    prog[1].key = 'm'; prog[1].arg = 3; prog[1].entry = &ops[2];
    prog[2].key = 's'; prog[2].arg = 4; prog[2].entry = &ops[1];
    prog[3].key = 'x'; prog[3].arg = 20; prog[3].entry = &spare[0];
    acc = 1;
    for (i = 0; i < 4; i++) acc = apply(&prog[i], acc);
    if (acc != 20) return 10;
    if (prog[1].entry - ops != 2) return 11;
    extra[0] = op_sub;
    extra[1] = op_mul;
    if (extra[0](9, 3) != 6 || extra[1](4, 4) != 16) return 12;
    for (i = 0; i < 2; i++) acc = extra[i](acc, 2);
    if (acc != 36) return 13;
    return 0;
}
