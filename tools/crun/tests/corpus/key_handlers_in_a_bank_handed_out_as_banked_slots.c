/* A key map keeps its handlers in a table in a bank, and hands out the slot of one through a
   type name of a banked pointer over banked handlers: the slot is called through, compared,
   stepped, stored to and passed on, the lookup declared before it is defined. */
typedef banked int (*handler)(int);
typedef banked handler *key_slot;

key_slot slot_of(int key);
int fire(key_slot s, int arg);

banked int square(int v) { return v * v; }
banked int twice(int v) { return v * 2; }
int plus_one(int v) { return v + 1; }

banked handler keymap[3];

key_slot slot_of(int key) { return &keymap[key]; }
key_slot first_or(int key) { return key ? slot_of(key) : &keymap[0]; }
int fire(key_slot s, int arg) { return (*s)(arg); }

int main(void)
{
    key_slot s;
    handler h;
    keymap[0] = square;
    keymap[1] = twice;
    keymap[2] = plus_one;
    s = slot_of(1);
    if ((*s)(5) != 10) return 1;
    if ((*slot_of(0))(3) != 9) return 2;
    if (slot_of(2)[0](4) != 5) return 3;
    if (fire(slot_of(0), 6) != 36) return 4;
    if (slot_of(1) != &keymap[1]) return 5;
    if (slot_of(2) == s) return 6;
    if (first_or(0) != slot_of(0) || first_or(2) != &keymap[2]) return 7;
    h = *slot_of(2);
    if (h(9) != 10) return 8;
    *slot_of(1) = square;
    if (keymap[1](7) != 49) return 9;
    s = slot_of(0) + 2;
    if ((*s)(1) != 2) return 10;
    if (sizeof(slot_of(0)) != sizeof(s) || sizeof(*slot_of(0)) != sizeof(h)) return 11;
    return 0;
}
