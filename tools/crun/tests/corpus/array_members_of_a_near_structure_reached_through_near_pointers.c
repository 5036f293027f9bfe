/* a display controller's state kept in one near structure: its array members, their
   elements, members of its structure elements and the arrays stepped are handed to near
   pointers and read and written through them */
struct cell { unsigned char ch, attr; };
struct screen_state {
    struct cell row[8];
    int cursor[2];
    unsigned char mode;
    char title[6];
};

near struct screen_state scr;

void put_cells(near struct cell *c, const char *s, unsigned char attr)
{
    while (*s) {
        c->ch = (unsigned char)*s++;
        c->attr = attr;
        c++;
    }
}

int sum_ints(near int *v, int n)
{
    int s = 0;
    while (n-- > 0) s += *v++;
    return s;
}

void set_title(near char *t, const char *s)
{
    while ((*t++ = *s++) != 0)
        ;
}

int main()
{
    near struct cell *c;
    near int *pos;
    near unsigned char *a;
    near char *t;
    int k = 3;

    put_cells(scr.row, "HELLO", 7);
    put_cells(&scr.row[5], "!", 2);
    if (scr.row[1].ch != 'E' || scr.row[4].attr != 7 || scr.row[5].attr != 2) return 1;
    c = &scr.row[k];
    if (c->ch != 'L' || c - scr.row != 3) return 2;
    c = scr.row + 6;
    c->ch = '?';
    if (scr.row[6].ch != '?') return 3;
    a = &scr.row[2].attr;
    *a = 9;
    if (scr.row[2].attr != 9) return 4;
    pos = scr.cursor;
    pos[0] = 12;
    pos = &scr.cursor[1];
    *pos = 30;
    if (sum_ints(scr.cursor, 2) != 42) return 5;
    set_title(scr.title, "MENU");
    t = scr.title + 2;
    if (*t != 'N' || scr.title[4] != 0) return 6;
    a = &scr.mode;
    *a = 3;
    if (scr.mode != 3) return 7;
    return 0;
}
