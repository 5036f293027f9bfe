/* A menu of pages, each a row of key handlers: a function finds the page for a screen, and the
   key's handler is called from it. */
int open_file(int v) { return v + 1; }
int save_file(int v) { return v + 2; }
int cut_text(int v) { return v * 2; }
int paste_text(int v) { return v * 3; }

int (*pages[3][2])(int) = {
    { open_file, save_file },
    { cut_text, paste_text },
    { save_file, cut_text }
};

int (*(*page_of(int screen))[2])(int);

int press(int screen, int key, int v)
{
    int (*(*page)[2])(int);
    page = page_of(screen);
    return (*page)[key](v);
}

int main()
{
    int (*(*page)[2])(int);
    int screen, key;

    if ((*page_of(0))[1](10) != 12) return 1;
    if (press(1, 0, 5) != 10) return 2;
    page = page_of(1);
    if (page[0][1](4) != 12) return 3;
    page++;
    if ((*page)[1](7) != 14) return 4;
    screen = 2;
    key = 0;
    if (page_of(screen)[0][key](1) != 3) return 5;
    if (page_of(2) - page_of(0) != 2) return 6;
    if (sizeof(*page_of(0)) != 2 * sizeof(int (*)(int))) return 7;
    return 0;
}

int (*(*page_of(int screen))[2])(int) { return &pages[screen]; }
