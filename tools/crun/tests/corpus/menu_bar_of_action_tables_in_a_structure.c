/* A menu bar is a table of menus, each a table of actions: a structure keeps a pointer into
   the bar and a cursor into the menu it shows; the actions are called through both. */
typedef int (*action)(int);

int open_file(int v) { return v + 1; }
int save_file(int v) { return v + 2; }
int cut_text(int v) { return v * 2; }
int paste_text(int v) { return v * 3; }

action file_menu[2] = { open_file, save_file };
action edit_menu[2] = { cut_text, paste_text };
action *bar[2] = { file_menu, edit_menu };

struct screen {
    action **menu;
    action *cursor;
    int shown;
};

struct screen front;

int run(struct screen *s, int v) { return (*s->cursor)(v); }

int main()
{
    struct screen *s = &front;
    action **local_menu;
    action *local_cursor;

    local_menu = bar;
    local_cursor = *local_menu;
    if (local_cursor != file_menu) return 1;

    front.menu = bar;
    front.cursor = *front.menu;
    if (front.cursor != file_menu || run(s, 10) != 11) return 2;
    front.cursor = front.menu[1];
    if (front.cursor != edit_menu || (*front.cursor)(5) != 10) return 3;
    s->menu++;
    s->cursor = *s->menu + 1;
    if (run(s, 5) != 15) return 4;
    s->cursor = s->menu[-1];
    if ((*s->cursor)(5) != 6) return 5;
    if (s->menu[0][1](2) != 6 || (*front.menu)[0](2) != 4) return 6;
    front.shown = 0;
    for (s->menu = bar; s->menu != bar + 2; s->menu++)
        for (s->cursor = *s->menu; s->cursor != *s->menu + 2; s->cursor++)
            front.shown += (*s->cursor)(1);
    if (front.shown != 2 + 3 + 2 + 3) return 7;
    return 0;
}
