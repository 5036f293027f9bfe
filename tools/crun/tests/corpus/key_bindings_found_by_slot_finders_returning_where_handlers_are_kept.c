/* key bindings: a finder returns where the handler of a key is kept (in a table of banked
   handlers, or of plain ones), and the caller reads, calls or replaces the handler there; the
   finders are chosen through pointers, kept in a typedef'd table, passed to a routine declared
   by its prototype and cast back from a generic pointer to function */
int volume = 5;
int ready = 1;

int louder(int n) { volume += n; return volume; }
int quieter(int n) { volume -= n; return volume; }
int mute(int n) { volume = 0; return n; }

int (* banked keys[4])(int);
int (*menu_keys[3])(int);

typedef int (* banked *(*finder)(int))(int);
typedef int (**(*menu_finder)(int))(int);
typedef int (*any_fn)(int);

int (* banked *key_slot(int key))(int) { return &keys[key & 3]; }
int (* banked *last_slot(int key))(int) { return keys + 3; }
int (**menu_slot(int key))(int) { return &menu_keys[key % 3]; }

int press(int (* banked *(*find)(int))(int), int key, int n);
int press_menu(int (**(*find)(int))(int), int key, int n);

int press(int (* banked *(*find)(int))(int), int key, int n) { return (*find(key))(n); }
int press_menu(int (**(*find)(int))(int), int key, int n) { return find(key)[0](n); }

int (* banked *(*chosen)(int))(int) = key_slot;

int main()
{
    int (* banked *(*find)(int))(int);
    int (**(*mfind)(int))(int);
    int (* banked *slot)(int);
    finder finders[2];
    menu_finder mf;
    any_fn generic;

    keys[0] = louder;
    keys[1] = quieter;
    keys[3] = mute;
    menu_keys[1] = louder;

    find = key_slot;
    if ((*find(0))(2) != 7) return 1;
    if (find(1)[0](3) != 4) return 2;
    slot = find(5);
    if ((*slot)(1) != 3) return 3;
    *find(2) = louder;
    if (keys[2](4) != 7) return 4;
    if ((*chosen(2))(1) != 8) return 5;

    finders[0] = key_slot;
    finders[1] = last_slot;
    if ((*finders[1](0))(9) != 9 || volume != 0) return 6;
    if (press(finders[0], 0, 5) != 5) return 7;
    if (press(key_slot, 1, 2) != 3) return 8;

    mfind = menu_slot;
    mf = mfind;
    if ((*mf(4))(1) != 4) return 9;
    if (press_menu(menu_slot, 1, 2) != 6) return 10;
    if (sizeof(find) != sizeof(mfind) || sizeof(finder) != sizeof(find)) return 11;
    if (sizeof(*find(0)) != sizeof(keys[0])) return 12;

    generic = (any_fn)last_slot;
    find = (int (* banked *(*)(int))(int))generic;
    if ((*find(1))(3) != 3 || volume != 0) return 13;
    find = ready ? key_slot : last_slot;
    if (find != key_slot) return 14;
    return 0;
}
