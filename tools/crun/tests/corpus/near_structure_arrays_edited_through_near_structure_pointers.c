/* a terminal keeps its input line and tab stops in a near structure; the editing functions
   take a near pointer to it and hand its array members (stepped, an element's address, an
   element of a table of such structures) to near pointers, as sizeof of them says */
struct term {
    char line[16];
    unsigned char stops[4];
    int len;
};

near struct term con[2];

static int put_text(near char *d, const char *s)
{
    near char *start = d;
    while ((*d++ = *s++) != 0)
        ;
    return (int)(d - start) - 1;
}

static void type_line(near struct term *t, const char *s)
{
    t->len = put_text(t->line, s);
}

static void insert_at(near struct term *t, int at, char c)
{
    near char *p = t->line + t->len;
    near char *stop = &t->line[at];
    p[1] = 0;
    while (p > stop) {
        *p = p[-1];
        --p;
    }
    *p = c;
    t->len++;
}

static int next_stop(near struct term *t, unsigned char col)
{
    near unsigned char *s = t->stops;
    near unsigned char *end = t->stops + sizeof(t->stops);
    for (; s < end; s++)
        if (*s > col)
            return *s;
    return -1;
}

int main()
{
    near struct term *t = &con[1];
    near char *w;
    int i;
    for (i = 0; i < 4; i++)
        con[1].stops[i] = (unsigned char)(4 * (i + 1));
    type_line(t, "helo world");
    if (t->len != 10 || con[1].line[9] != 'd') return 1;
    insert_at(t, 3, 'l');
    if (con[1].line[3] != 'l' || con[1].line[4] != 'o' || con[1].line[11] != 0) return 2;
    if (next_stop(t, 5) != 8 || next_stop(t, 16) != -1) return 3;
    w = con[1].line + 6;
    if (*w != 'w') return 4;
    w = (t - 1)->line;
    put_text(w, "ok");
    if (con[0].line[1] != 'k') return 5;
    if (sizeof(t->line + 1) != sizeof(near char *)) return 6;
    if (sizeof(&t->stops[2]) != sizeof(near unsigned char *)) return 7;
    return 0;
}
