/* A menu keeps a cursor into its table of actions and a pointer to the labels shown: the
   cursors are structure members stepped with ++ and --, prefix and postfix, through "." and
   "->", and the action under the cursor is called. */
typedef int (*action)(int);
typedef banked int (*bhandler)(int);

int open_item(int v) { return v + 1; }
int save_item(int v) { return v + 2; }
int quit_item(int v) { return v + 3; }

action file_actions[3] = { open_item, save_item, quit_item };
char *labels[3] = { "open", "save", "quit" };

struct menu {
    int count;
    action *cursor;
    int (**spare)(int);
    char **label;
    bhandler *fast;
};

struct menu file_menu;
struct menu menus[2];

int press(struct menu *m, int v) { return (*m->cursor)(v); }

int main()
{
    struct menu *m = &file_menu;
    bhandler quick[3];
    int i = 1;
    int total = 0;

    quick[0] = quit_item;
    quick[1] = open_item;
    quick[2] = save_item;
    file_menu.count = 3;
    file_menu.cursor = file_actions;
    file_menu.label = labels;
    file_menu.fast = quick;

    file_menu.cursor++;
    file_menu.label++;
    if (file_menu.cursor != file_actions + 1) return 1;
    if (press(m, 10) != 12 || file_menu.label[0][0] != 's') return 2;
    ++m->cursor;
    ++m->label;
    if ((*m->cursor)(10) != 13 || **m->label != 'q') return 3;
    m->cursor--;
    --file_menu.cursor;
    if (file_menu.cursor != file_actions) return 4;
    while (m->cursor != file_actions + 3)
        total += (*m->cursor++)(0);
    if (total != 6) return 5;
    if ((*--m->cursor)(0) != 3) return 6;
    if (m->cursor != file_actions + 2) return 7;

    m->fast++;
    if ((*m->fast)(0) != 1) return 8;
    if ((*file_menu.fast--)(5) != 6 || (*file_menu.fast)(5) != 8) return 9;

    menus[i].spare = file_actions;
    menus[i].spare++;
    ++menus[i].spare;
    if (menus[i].spare[0](1) != 4) return 10;
    menus[i].spare--;
    if ((*menus[i].spare)(1) != 3) return 11;
    menus[i].label = labels + 2;
    menus[i].label--;
    if (*menus[i].label != labels[1]) return 12;
    return 0;
}
