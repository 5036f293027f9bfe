/* an editor records a keystroke macro as (function, argument) pairs in a banked table and
   replays it over a banked line; the commands come from a local table of function pointers
   set up in the function that maps keys, and a replay may run the macro backwards. */
typedef void (*command)(banked char *line, int arg);

struct step {
    command fn;
    int arg;
};

banked struct step macro[10];
int steps;
banked char text[24];
int cursor;

void move_to(banked char *line, int arg) { cursor = arg; }
void put_char(banked char *line, int arg) { line[cursor++] = (char)arg; }
void upcase(banked char *line, int arg)
{
    int i;
    for (i = cursor; i < cursor + arg && line[i]; i++)
        if (line[i] >= 'a' && line[i] <= 'z') line[i] = line[i] - 'a' + 'A';
}
void erase(banked char *line, int arg)
{
    int i = cursor;
    while (line[i + arg]) { line[i] = line[i + arg]; i++; }
    line[i] = 0;
}

command command_for(char key)
{
    command keys[4];
    static char names[] = "mpue";
    int i;

    keys[0] = move_to;
    keys[1] = put_char;
    keys[2] = upcase;
    keys[3] = erase;
    for (i = 0; i < 4; i++)
        if (names[i] == key) return keys[i];
    return 0;
}

int record(char key, int arg)
{
    command c = command_for(key);
    if (c == 0 || steps == 10) return 0;
    macro[steps].fn = c;
    macro[steps].arg = arg;
    steps++;
    return 1;
}

int replay(banked char *line, int backwards)
{
    banked struct step *s;
    int n = steps;
    int ran = 0;

    s = backwards ? &macro[steps - 1] : macro;
    while (n-- > 0) {
        if (s->fn != 0) { (*s->fn)(line, s->arg); ran++; }
        s = backwards ? s - 1 : s + 1;
    }
    return ran;
}

void load(banked char *line, char *from)
{
    while ((*line++ = *from++) != 0)
        ;
}

int same(banked char *a, char *b)
{
    while (*a && *a == *b) { a++; b++; }
    return *a == *b;
}

int main()
{
    struct step copy;

    if (command_for('p') != put_char || command_for('x') != 0) return 1;
    if (!record('m', 2) || !record('u', 3) || !record('e', 1) || !record('p', '!')) return 2;
    if (record('z', 0) || steps != 4) return 3;

    load(text, "a quiet line");
    if (replay(text, 0) != 4) return 4;
    if (!same(text, "a !Iet line") || cursor != 3) return 5;
    if (same(text, "a !Iet lin") || text[11] != 0) return 6;

    copy = macro[3];
    macro[3] = macro[0];
    macro[0] = copy;
    macro[0].arg = '#';
    macro[2].fn = 0;
    load(text, "abcdef");
    cursor = 1;
    if (replay(text, 1) != 3) return 7;
    if (!same(text, "ab#DEf") || cursor != 3) return 8;
    return 0;
}
