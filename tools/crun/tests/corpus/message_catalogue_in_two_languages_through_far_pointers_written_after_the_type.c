/* a message catalogue: each language's messages are kept as far pointers to text in a bank,
   written with the word after the type; a printer
   callback takes each line, a lookup returns the table of the chosen language through a
   pointer to far pointers, and the messages are formatted into a near line. */
typedef char far *fstr;
typedef char far * far *ftable;

struct language {
    char code[3];
    char far * far *lines;
    int count;
};

far char text_store[400];
char far *english[4];
char far *german[4];
struct language langs[2];
int stored;

fstr store(const char *s)
{
    char far *at = text_store + stored;
    do text_store[stored++] = *s; while (*s++);
    return at;
}

ftable lines_of(const char *code, int *count)
{
    int i;
    for (i = 0; i < 2; i++)
        if (langs[i].code[0] == code[0] && langs[i].code[1] == code[1]) {
            *count = langs[i].count;
            return langs[i].lines;
        }
    return 0;
}

int emitted;
long weight;

void count_line(char far *line)
{
    int n = 0;
    while (line[n]) weight += (long)line[n++] * (emitted + 1);
    emitted++;
}

void each(char far * far *lines, int n, void (*emit)(char far *))
{
    while (n--) emit(*lines++);
}

int format(char near *out, char far *fmt, int value)
{
    int n = 0;
    for (; *fmt; fmt++) {
        if (*fmt == '%') {
            out[n++] = (char)('0' + value / 10);
            out[n++] = (char)('0' + value % 10);
        } else {
            out[n++] = *fmt;
        }
    }
    out[n] = 0;
    return n;
}

int main()
{
    char far * far *t;
    char line[32];
    int n, count;
    english[0] = store("Ready");
    english[1] = store("% lives left");
    english[2] = store("Game over");
    german[0] = store("Bereit");
    german[1] = store("% Leben ubrig");
    german[2] = store("Spiel vorbei");
    langs[0].code[0] = 'e'; langs[0].code[1] = 'n'; langs[0].lines = english; langs[0].count = 3;
    langs[1].code[0] = 'd'; langs[1].code[1] = 'e'; langs[1].lines = german; langs[1].count = 3;
    t = lines_of("de", &count);
    if (t != german || count != 3) return 1;
    n = format(line, t[1], 7);
    if (n != 14 || line[0] != '0' || line[1] != '7' || line[3] != 'L') return 2;
    n = format(line, lines_of("en", &count)[1], 42);
    if (n != 13 || line[1] != '2' || line[12] != 't') return 3;
    if (lines_of("fr", &count) != 0) return 4;
    each(english, 3, count_line);
    each(t, 2, count_line);
    if (emitted != 5) return 5;
    {
        long expect = 0;
        const char *all[5] = { "Ready", "% lives left", "Game over", "Bereit", "% Leben ubrig" };
        int i, k;
        for (i = 0; i < 5; i++)
            for (k = 0; all[i][k]; k++) expect += (long)all[i][k] * (i + 1);
        if (weight != expect) return 6;
    }
    if (*english[2] != 'G' || t[2][6] != 'v' || text_store[0] != 'R') return 7;
    return 0;
}
