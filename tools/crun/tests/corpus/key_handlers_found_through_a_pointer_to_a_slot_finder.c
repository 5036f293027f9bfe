/* Key handlers kept in tables; a finder returns the address of a handler's slot, and the
   finder in use is kept in a pointer, spelt out or through the handler's type name. */
typedef int (*handler)(int);

int cursor;

int move_left(int n) { cursor -= n; return cursor; }
int move_right(int n) { cursor += n; return cursor; }
int jump_home(int n) { cursor = n; return cursor; }

handler plain_keys[3] = { move_left, move_right, jump_home };
handler shift_keys[3] = { move_right, move_left, jump_home };

handler *plain_slot(int key) { return &plain_keys[key]; }
int (**shift_slot(int key))(int) { return shift_keys + key; }

handler *(*finder)(int) = plain_slot;

struct keyboard {
    int shifted;
    handler *(*slot)(int);
    int (**(*other)(int))(int);
};

int press(handler *(*find)(int), int key, int n)
{
    return (*find(key))(n);
}

int press_twice(int (**(*find)(int))(int), int key, int n)
{
    find(key)[0](n);
    return find(key)[0](n);
}

int main(void)
{
    int (**(*current)(int))(int);
    static handler *(*saved)(int) = shift_slot;
    struct keyboard kb;
    handler *slot;

    cursor = 10;
    if ((*finder(1))(3) != 13) return 1;
    current = shift_slot;
    if (current(1)[0](2) != 11) return 2;
    if ((**saved(0))(4) != 15) return 3;
    kb.shifted = 0;
    kb.slot = plain_slot;
    kb.other = shift_slot;
    if ((*kb.slot(0))(5) != 10) return 4;
    if ((*kb.other(0))(1) != 11) return 5;
    if (press(shift_slot, 2, 7) != 7) return 6;
    if (press_twice(plain_slot, 1, 2) != 11) return 7;
    slot = current(2);
    if ((*slot)(20) != 20) return 8;
    if (finder(0) + 2 != finder(2)) return 9;
    finder = kb.other;
    if ((*finder(1))(1) != 19) return 10;
    return 0;
}
