/* The address of an element of a table of pointers goes to a pointer to such pointers as the
   table stepped by an integer does: a table of near structure pointers, a table of banked
   function pointers kept in a structure, and a table of function pointers returned from a
   function. */
typedef banked int (*handler)(int);
typedef int (*action)(int);

struct item { int v; };
near struct item *items[2];

struct shell { int count; handler slots[3]; } sh;

action keymap[4];

int twice(int x) { return x * 2; }
int inc(int x) { return x + 1; }

action *key(int k) { return &keymap[k]; }

int main(void)
{
    int i = 1;
    struct item * near *q;
    handler *slot;

    q = &items[1];
    if (q != items + 1) return 1;
    q = &items[i];
    if (q - items != 1) return 2;
    *q = 0;
    if (items[1] != 0) return 3;

    slot = &sh.slots[2];
    if (slot != sh.slots + 2) return 4;
    *slot = twice;
    if (sh.slots[2](4) != 8) return 5;
    if ((*slot)(5) != 10) return 6;

    *key(3) = inc;
    if (keymap[3](4) != 5) return 7;
    if (key(2) != keymap + 2) return 8;

    return 0;
}
