/* a menu kept in a bank: its item captions are a table of plain pointers to constant strings
   and its hot keys a table of near pointers into a near key buffer, both members of the banked
   structure; helper functions read the tables at constant and variable indexes */
#define ITEMS 3

struct menu {
    int count;
    const char *caption[ITEMS];
    near char *key[ITEMS];
    int chosen;
};

banked struct menu main_menu;
near char keys[ITEMS + 1];

const char *caption_of(int i) { return main_menu.caption[i]; }
const char *last_caption(void) { return main_menu.caption[ITEMS - 1]; }
near char *key_of(int i) { return main_menu.key[i]; }

int find_key(char k)
{
    int i;
    for (i = 0; i < main_menu.count; i++)
        if (*main_menu.key[i] == k) return i;
    return -1;
}

int caption_length(int i)
{
    const char *s = caption_of(i);
    int n = 0;
    while (s[n]) n++;
    return n;
}

int main()
{
    static const char *names[ITEMS] = { "Load", "Save", "Quit" };
    int i;

    keys[0] = 'l'; keys[1] = 's'; keys[2] = 'q'; keys[3] = 0;
    main_menu.count = ITEMS;
    for (i = 0; i < ITEMS; i++) {
        main_menu.caption[i] = names[i];
        main_menu.key[i] = &keys[i];
    }
    if (caption_of(1) != names[1] || *caption_of(0) != 'L') return 1;
    if (last_caption() != names[2]) return 2;
    if (key_of(2) != &keys[2] || *key_of(1) != 's') return 3;
    if (find_key('q') != 2 || find_key('x') != -1) return 4;
    if (caption_length(2) != 4) return 5;
    *key_of(0) = 'o';
    if (keys[0] != 'o' || find_key('o') != 0) return 6;
    main_menu.chosen = find_key('s');
    if (main_menu.chosen != 1 || caption_of(main_menu.chosen)[0] != 'S') return 7;
    return 0;
}
