/* A scanner whose steps are chosen by functions: the type names of banked pointers to
   functions returning a pointer are their results, given a banked step or a plain one,
   kept in members and tables, passed on and called through. */
typedef banked char *(*stepper)(char *);

struct token { int kind; int len; };

typedef banked struct token *(*reader)(char *);

struct token last;

banked char *skip_blanks(char *s)
{
    while (*s == ' ') s++;
    return s;
}

char *skip_word(char *s)
{
    while (*s != ' ' && *s != 0) s++;
    return s;
}

banked struct token *read_word(char *s)
{
    last.kind = 1;
    last.len = (int)(skip_word(s) - s);
    return &last;
}

struct token *read_blank(char *s)
{
    last.kind = 0;
    last.len = (int)(skip_blanks(s) - s);
    return &last;
}

stepper step_for(char c);

reader reader_for(char c)
{
    if (c == ' ') return read_blank;
    return read_word;
}

stepper step_for(char c)
{
    return c == ' ' ? skip_blanks : skip_word;
}

struct lexer { int count; stepper step; reader read; };

int count_words(char *s, stepper blanks)
{
    int n = 0;
    for (s = blanks(s); *s != 0; s = blanks(s)) {
        s = step_for(*s)(s);
        n++;
    }
    return n;
}

int main(void)
{
    char text[20] = "  ab  cde f";
    struct lexer lx;
    stepper table[2];
    stepper st;
    char *at;

    if (step_for(' ')(text) != text + 2) return 1;
    if (step_for('a')(text + 2) != text + 4) return 2;
    if (reader_for('c')(text + 6)->len != 3) return 3;
    if (reader_for(' ')(text + 4)->kind != 0 || last.len != 2) return 4;

    lx.count = 0;
    lx.step = step_for(text[0]);
    lx.read = reader_for(text[2]);
    at = lx.step(text);
    if (lx.read(at)->len != 2) return 5;

    table[0] = step_for(' ');
    table[1] = skip_word;
    at = table[1](table[0](text));
    if (at != text + 4) return 6;

    if (count_words(text, skip_blanks) != 3) return 7;
    if (count_words(text, step_for(' ')) != 3) return 8;

    st = lx.count ? skip_word : skip_blanks;
    if (*st(text + 4) != 'c') return 9;
    if (sizeof(table) != 2 * sizeof(st)) return 10;
    return 0;
}
