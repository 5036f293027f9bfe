/* menu actions kept as a table of function pointers in a user section with the bank attribute:
   a banked cursor walks the table, the slot of an action is found by subtracting the table's
   start from an element's address, and actions are swapped through pointers to their slots */
.sname user_section_4 menu,BANK

typedef int (*action)(int);

int opened, saved, quits;

int do_open(int v) { opened++; return v + 1; }
int do_save(int v) { saved++; return v * 2; }
int do_quit(int v) { quits++; return -v; }
int do_nothing(int v) { return v; }

user_4 action actions[4] = { do_open, do_save, do_quit, do_nothing };
user_4 unsigned char hot[4] = { 'o', 's', 'q', ' ' };

typedef banked action *slot;

/* the slot of the action, or -1 */
int slot_of(action a)
{
    slot s;
    for (s = actions; s < actions + 4; s++)
        if (*s == a) return s - actions;
    return -1;
}

int slot_of_key(char k)
{
    int i;
    for (i = 0; i < 4; i++)
        if (hot[i] == k) return &actions[i] - &actions[0];
    return -1;
}

void swap(slot a, slot b)
{
    action t = *a;
    *a = *b;
    *b = t;
}

int press(const char *keys, int v)
{
    int k;
    for (; *keys; keys++) {
        k = slot_of_key(*keys);
        if (k >= 0) v = actions[k](v);
    }
    return v;
}

int main()
{
    slot last = &actions[3];

    if (slot_of(do_quit) != 2 || slot_of(do_open) != 0 || slot_of(press) != -1) return 1;
    if (slot_of_key('s') != 1 || slot_of_key('x') != -1) return 2;
    if (&actions[3] - actions != 3 || last - &actions[1] != 2 || &actions[2] - last != -1) return 3;
    if (press("oso", 3) != 9 || opened != 2 || saved != 1) return 4;

    swap(&actions[0], last);
    if (slot_of(do_open) != 3 || actions[0] != do_nothing) return 5;
    if (press("o ", 5) != 6 || opened != 3) return 6;
    swap(actions + 1, actions + 2);
    if (press("s", 4) != -4 || quits != 1 || slot_of(do_save) != 2) return 7;
    return 0;
}
