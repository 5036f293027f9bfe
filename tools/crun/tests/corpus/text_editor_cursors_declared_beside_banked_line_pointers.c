/* A small line editor keeps its window's line in banked pointers and its cursors and marks in
   plain ones, each list declaring both: the word behind a star names that pointer alone. */
char text[32] = "first\0second\0third";

char * banked top, *cursor;
char *mark, * far anchor;
static char * banked saved, *scan;

struct view {
    char * banked first, *caret;
    int row;
};

typedef char * banked line_ref, *text_ref;

/* Moves a cursor to the start of the next line. */
void next_line(char **at)
{
    while (**at != 0)
        ++*at;
    ++*at;
}

int line_length(char *s)
{
    int n;
    n = 0;
    while (s[n] != 0)
        ++n;
    return n;
}

int main()
{
    struct view v;
    char * banked line = text, *pos = text + 6;
    line_ref shown;
    text_ref walk;

    if (sizeof(cursor) != sizeof(char *)) return 1;
    if (sizeof(mark) != sizeof(char *)) return 2;
    if (sizeof(scan) != sizeof(char *)) return 3;
    if (sizeof(v.caret) != sizeof(char *)) return 4;
    if (sizeof(pos) != sizeof(char *)) return 5;
    if (sizeof(walk) != sizeof(char *)) return 6;
    if (sizeof(anchor) < sizeof(mark) || sizeof(top) < sizeof(cursor)) return 7;

    cursor = text;
    next_line(&cursor);
    if (*cursor != 's' || line_length(cursor) != 6) return 8;
    mark = cursor;
    next_line(&mark);
    if (*mark != 't') return 9;
    scan = text;
    next_line(&scan);
    next_line(&scan);
    if (scan != mark) return 10;
    v.caret = text;
    next_line(&v.caret);
    if (v.caret[1] != 'e') return 11;
    next_line(&pos);
    if (*pos != 't' || line_length(pos) != 5) return 12;
    walk = text;
    next_line(&walk);
    if (walk != cursor) return 13;

    top = text;
    anchor = text + 6;
    saved = text + 13;
    v.first = text;
    shown = text + 6;
    if (top[1] != 'i' || anchor[0] != 's' || saved[2] != 'i') return 14;
    if (v.first[4] != 't' || shown[5] != 'd' || line[0] != 'f') return 15;
    return 0;
}
