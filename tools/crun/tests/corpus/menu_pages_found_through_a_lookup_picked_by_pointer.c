/* A menu system: each screen has a page of key handlers, and the function that finds a page is
   picked through a pointer (a plain order or a mirrored one), kept in a global, a far one, a
   local, a structure and passed as a parameter. */
int open_file(int v) { return v + 1; }
int save_file(int v) { return v + 2; }
int cut_text(int v) { return v * 2; }
int paste_text(int v) { return v * 3; }

int (*pages[3][2])(int) = {
    { open_file, save_file },
    { cut_text, paste_text },
    { save_file, cut_text }
};

int (*(*page_of(int screen))[2])(int) { return &pages[screen]; }
int (*(*mirrored_page(int screen))[2])(int) { return &pages[2 - screen]; }

struct menu {
    int screens;
    int (*(*(*lookup)(int))[2])(int);
};

int (*(*(*current)(int))[2])(int);
int (*(*(* far fallback)(int))[2])(int) = mirrored_page;

int press(int (*(*(*find)(int))[2])(int), int screen, int key, int v);

int main()
{
    struct menu m;
    int (*(*(*local)(int))[2])(int) = mirrored_page;
    int (*(*page)[2])(int);

    current = page_of;
    if ((*current(1))[0](5) != 10) return 1;
    if (current(0)[0][1](5) != 7) return 2;
    if (local(0)[0][1](4) != 8) return 3;
    m.screens = 3;
    m.lookup = page_of;
    if ((*m.lookup(1))[1](5) != 15) return 4;
    if (press(page_of, 2, 0, 1) != 3) return 5;
    if (press(mirrored_page, 2, 1, 1) != 3) return 6;
    page = m.lookup(0);
    if (page[1][0](6) != 12) return 7;
    local = m.lookup;
    if (local(2) != &pages[2]) return 8;
    if (sizeof(*local(0)) != sizeof(pages[0])) return 9;
    if (fallback(0)[0][0](1) != 3) return 10;
    fallback = page_of;
    if (fallback(2) - fallback(0) != 2) return 11;
    return 0;
}

int press(int (*(*(*find)(int))[2])(int), int screen, int key, int v)
{
    return find(screen)[0][key](v);
}
