/* a line editor's near work buffers: two scratch lines in common memory handed to the
   routines that fill, trim and copy them, kept in a structure beside their length and
   swapped through a pointer to it; the edited lines are kept in a banked history. */
near char work[16];
near char spare[16];
banked char history[4][16];

struct editor {
    near char *line;
    int len;
    near char *alt;
    int cursor;
};

struct editor ed;

int fill(near char *dst, char *src)
{
    int n = 0;
    while (src[n] && n < 15) { dst[n] = src[n]; n++; }
    dst[n] = 0;
    return n;
}

int trim(near char *s, int len)
{
    while (len > 0 && s[len - 1] == ' ') len--;
    s[len] = 0;
    return len;
}

void swap_lines(struct editor *e)
{
    near char *t = e->line;
    e->line = e->alt;
    e->alt = t;
}

void keep(int slot, near char *s)
{
    banked char *h = history[slot];
    while ((*h++ = *s++) != 0)
        ;
}

int same(banked char *a, near char *b)
{
    while (*a && *a == *b) { a++; b++; }
    return *a == *b;
}

near char *last_char(struct editor *e)
{
    return e->len > 0 ? e->line + e->len - 1 : e->line;
}

int main()
{
    struct editor *ep = &ed;
    struct editor copy;
    near char *p;

    ed.line = work;
    ed.alt = spare;
    ed.len = fill(ed.line, "move left   ");
    if (ed.len != 12) return 1;
    ed.len = trim(ep->line, ed.len);
    if (ed.len != 9 || work[8] != 't' || work[9] != 0) return 2;
    keep(0, ed.line);
    swap_lines(ep);
    if (ed.line != spare || ed.alt != work) return 3;
    ep->len = fill(ep->line, "jump");
    keep(1, ep->line);
    if (!same(history[0], work)) return 4;
    if (!same(history[1], spare)) return 5;
    ep->cursor = 2;
    ep->line[ep->cursor] = 'x';
    if (spare[2] != 'x' || history[1][2] != 'm') return 6;
    copy = ed;
    if (copy.line != spare || copy.alt != work || copy.len != 4) return 7;
    swap_lines(&copy);
    if (copy.line != work || ed.line != spare) return 8;
    copy.len = 9;
    p = last_char(&copy);
    if (*p != 't' || p != &work[8]) return 9;
    *p = '!';
    if (work[8] != '!') return 10;
    p = last_char(ep);
    if (*p != 'p') return 11;
    return 0;
}
