/* a command line read through near pointers to const text: the reader never writes the line */
near char line[16];
near const char *cursor;
near const char *marks[3];

struct token {
    near const char *start;
    int length;
};

near const char *skip_spaces(near const char *s)
{
    while (*s == ' ') s++;
    return s;
}

near const char *next_word(near const char *s, struct token *t)
{
    s = skip_spaces(s);
    t->start = s;
    t->length = 0;
    while (*s && *s != ' ') {
        s++;
        t->length++;
    }
    /* s is left on the space or terminator that ended the word, so the result can be passed
       straight to the next call. */
    return s;
}

int count_words(near const char *s)
{
    struct token t;
    int n = 0;
    for (;;) {
        s = next_word(s, &t);
        /* Spaces are skipped before counting, so a zero length means the end of the line. */
        if (t.length == 0) return n;
        /* Words after the third overwrite the last slot, which keeps the index inside marks while
           n goes on counting. */
        marks[n < 3 ? n : 2] = t.start;
        n++;
    }
}

int main()
{
    const char *text = "  go north 12";
    struct token t;
    int i;
    for (i = 0; text[i]; i++) line[i] = text[i];
    /* The loop stops before copying the terminator; 13 characters and this zero fill 14 of the 16
       bytes. */
    line[i] = 0;
    cursor = line;
    cursor = next_word(cursor, &t);
    if (t.length != 2 || t.start[1] != 'o') return 1;
    cursor = next_word(cursor, &t);
    if (t.length != 5 || *t.start != 'n') return 2;
    if (count_words(line) != 3) return 3;
    if (marks[2][1] != '2' || marks[0] != line + 2) return 4;
    if (skip_spaces(line) - line != 2) return 5;
    if (sizeof(cursor) != sizeof(marks[1])) return 6;
    if (sizeof(skip_spaces(line)) != sizeof(cursor)) return 7;
    return 0;
}
