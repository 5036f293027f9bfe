/* a text formatter: paragraphs copied into a bank are wrapped into lines of at most WIDTH characters
   built in a near line buffer; each finished line goes to an output sink (a counter, a
   justifier, a checksum) which keeps its own state behind a void pointer. */
#define WIDTH 20

typedef banked char *bank_text;
typedef void (*sink)(near char *line, int len, void *state);

struct counts { int lines; int longest; int chars; };
struct justified { int lines; int padded; };
struct sum { unsigned check; };

char *texts[3] = {
    "the quick brown fox jumps over the lazy dog",
    "   banked   memory   is   switched  into a window of the address space",
    "supercalifragilisticexpialidocious words are cut"
};
banked char store[3][72];
near char line[WIDTH + 1];

void count_line(near char *l, int len, void *state)
{
    struct counts *c = state;
    c->lines++;
    c->chars += len;
    if (len > c->longest) c->longest = len;
}

void justify_line(near char *l, int len, void *state)
{
    struct justified *j = state;
    int gaps = 0, i;
    for (i = 0; i < len; i++) if (l[i] == ' ') gaps++;
    j->lines++;
    if (gaps) j->padded += WIDTH - len;
}

void sum_line(near char *l, int len, void *state)
{
    struct sum *s = state;
    while (len--) s->check = (s->check * 31 + (unsigned char)*l++) & 0x7FFF;
}

/* the length of the word at t */
int word_length(banked char *t)
{
    int n = 0;
    while (t[n] && t[n] != ' ') n++;
    return n;
}

int wrap(banked char *text, sink out, void *state)
{
    int len = 0, n, lines = 0;
    while (*text) {
        while (*text == ' ') text++;
        if (!*text) break;
        n = word_length(text);
        if (n > WIDTH) n = WIDTH;                   /* a word longer than a line is cut */
        if (len && len + 1 + n > WIDTH) {
            line[len] = 0;
            out(line, len, state);
            lines++;
            len = 0;
        }
        if (len) line[len++] = ' ';
        while (n--) line[len++] = *text++;
        while (*text && *text != ' ') text++;
    }
    if (len) { line[len] = 0; out(line, len, state); lines++; }
    return lines;
}

/* copies a text into the bank, answering where it starts */
bank_text load(bank_text to, char *from)
{
    bank_text start = to;
    while ((*to++ = *from++) != 0) {
    }
    return start;
}

int main(void)
{
    struct counts c;
    struct justified j;
    struct sum s;
    banked char *paras[3];
    int i, lines = 0;
    for (i = 0; i < 3; i++) paras[i] = load(store[i], texts[i]);
    c.lines = c.longest = c.chars = 0;
    j.lines = j.padded = 0;
    s.check = 0;
    for (i = 0; i < 3; i++) {
        lines += wrap(paras[i], count_line, &c);
        wrap(paras[i], justify_line, &j);
        wrap(paras[i], sum_line, &s);
    }
    if (lines != 9 || c.lines != 9 || j.lines != 9) return 1;
    if (c.longest != WIDTH || c.chars != 131) return 2;
    if (j.padded != 32) return 3;
    if (s.check != 19557) return 4;
    if (line[0] != 'w' || line[5] != ' ') return 5;
    return 0;
}
