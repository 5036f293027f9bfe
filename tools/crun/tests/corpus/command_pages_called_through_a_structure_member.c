/* A keyboard handler keeps its pages of commands in a structure: a member points to the
   pointers to the command tables of the pages, and a key is run by calling through it. */
int help(void) { return 1; }
int quit(void) { return 2; }
int undo(void) { return 3; }
int redo(void) { return 4; }

int (*main_page[2])(void) = { help, quit };
int (*edit_page[2])(void) = { undo, redo };
int (**pages[2])(void) = { main_page, edit_page };

struct keyboard {
    int page;
    int (***pages)(void);
};

struct keyboard keys;

int press(struct keyboard *k, int key) { return k->pages[k->page][key](); }

int main()
{
    struct keyboard *k = &keys;
    int (***local)(void);

    local = pages;
    if (local[0][1]() != 2) return 1;
    keys.pages = pages;
    if (keys.pages[0][1]() != 2) return 2;
    if ((*keys.pages)[0]() != 1 || (**keys.pages)() != 1) return 3;
    k->page = 1;
    if (press(k, 0) != 3 || press(k, 1) != 4) return 4;
    if (k->pages[1][0]() != 3 || (*k->pages[1])() != 3) return 5;
    keys.pages++;
    if ((**keys.pages)() != 3 || keys.pages[-1][1]() != 2) return 6;
    return 0;
}
