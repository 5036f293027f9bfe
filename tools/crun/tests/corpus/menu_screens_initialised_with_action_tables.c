/* Menu screens are laid out at compile time: each structure is initialised with a pointer
   into a bar of menus, a cursor into a table of actions and a pointer to pointers to the
   function pointers of command pages, and the actions are called through them. */
typedef int (*action)(int);

int open_file(int v) { return v + 1; }
int save_file(int v) { return v + 2; }
int cut_text(int v) { return v * 2; }
int help(int v) { return v - 1; }

action file_menu[2] = { open_file, save_file };
action edit_menu[2] = { cut_text, help };
action *bar[2] = { file_menu, edit_menu };
int (**pages[1])(int) = { edit_menu };

struct screen {
    int id;
    action **menu;
    action *cursor;
    int (***pages)(int);
    int (*fallback)(int);
    int width;
};

struct screen main_screen = { 7, bar, file_menu + 1, pages, help, 40 };
struct screen screens[2] = {
    { 1, bar + 1, edit_menu, pages, open_file, 20 },
    { 2, bar, file_menu, 0, cut_text, 80 },
};
banked struct screen far_screen = { 3, bar + 1, file_menu + 1, pages, open_file, 9 };
near struct screen fast_screen = { 4, bar, file_menu, pages, save_file, 8 };
const struct screen rom_screen = { 5, bar, edit_menu + 1, 0, help, 7 };

int main()
{
    struct screen *s = &screens[1];

    if (main_screen.id != 7 || main_screen.width != 40) return 1;
    if (main_screen.menu != bar || main_screen.cursor != file_menu + 1) return 2;
    if ((*main_screen.cursor)(1) != 3 || (**main_screen.menu)(1) != 2) return 3;
    if (main_screen.pages[0][1](5) != 4 || main_screen.fallback(3) != 2) return 4;
    if (screens[0].id != 1 || screens[0].width != 20) return 5;
    if ((*screens[0].cursor)(4) != 8 || screens[0].menu[0][1](4) != 3) return 6;
    if ((**screens[0].pages)(4) != 8 || screens[0].fallback(4) != 5) return 7;
    if (s->id != 2 || s->width != 80 || s->pages != 0) return 8;
    if ((*s->cursor)(0) != 1 || s->menu[1][0](3) != 6 || s->fallback(3) != 6) return 9;
    s->cursor++;
    if ((*s->cursor)(0) != 2) return 10;
    if (far_screen.id != 3 || far_screen.width != 9 || (**far_screen.menu)(1) != 2) return 11;
    if ((*far_screen.cursor)(1) != 3 || far_screen.pages[0][0](2) != 4 || far_screen.fallback(1) != 2) return 12;
    if (fast_screen.id != 4 || fast_screen.width != 8 || (**fast_screen.menu)(1) != 2) return 13;
    if ((*fast_screen.cursor)(1) != 2 || (**fast_screen.pages)(2) != 4 || fast_screen.fallback(1) != 3) return 14;
    if (rom_screen.id != 5 || rom_screen.width != 7 || rom_screen.menu[1][1](3) != 2) return 15;
    if ((*rom_screen.cursor)(3) != 2 || rom_screen.fallback(3) != 2) return 16;
    return 0;
}
