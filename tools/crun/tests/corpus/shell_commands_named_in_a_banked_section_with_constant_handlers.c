/* a command shell: the command names and their help texts are kept in a user section with the
   bank attribute, the handlers in a constant table of function pointers beside them; a command
   line is split into words in common memory, looked up through pointers to the section's
   strings (a banked pointer's value goes to banked pointer parameters), and the handler runs with the argument words */
.sname user_section_4 cmdrom,BANK

#define NCMD 5

user_4 const char *names[NCMD] = { "echo", "add", "len", "rev", "help" };
user_4 const char *help_text[NCMD] = {
    "echo WORDS", "add A B", "len WORD", "rev WORD", "help [CMD]"
};
user_4 int calls[NCMD];

char line[40];
char *words[6];
char out[40];
int nout;

int number(const char *s)
{
    int v = 0;
    while (*s >= '0' && *s <= '9') v = v * 10 + *s++ - '0';
    return v;
}

void emit(banked const char *s)
{
    while (*s && nout < 39) out[nout++] = *s++;
    out[nout] = 0;
}

int do_echo(int argc, char **argv)
{
    int i;
    for (i = 1; i < argc; i++) {
        if (i > 1) emit(" ");
        emit((banked char *)argv[i]);
    }
    return argc - 1;
}
int do_add(int argc, char **argv) { return argc == 3 ? number(argv[1]) + number(argv[2]) : -1; }
int do_len(int argc, char **argv)
{
    char *s = argv[argc - 1];
    while (*s) s++;
    return s - argv[1];
}
int do_rev(int argc, char **argv)
{
    char *a = argv[argc - 1], *b = a, t;
    while (*b) b++;
    while (a < --b) { t = *a; *a++ = *b; *b = t; }
    emit((banked char *)argv[1]);
    return 0;
}
int find(const char *w);
int do_help(int argc, char **argv)
{
    int k = argc > 1 ? find(argv[1]) : 4;
    if (k < 0) return -1;
    emit(help_text[k]);
    return k;
}

int (*const handlers[NCMD])(int, char **) = { do_echo, do_add, do_len, do_rev, do_help };

int same(banked const char *a, const char *b)
{
    while (*a && *a == *b) { a++; b++; }
    return *a == *b;
}

int find(const char *w)
{
    int k;
    for (k = 0; k < NCMD; k++)
        if (same(names[k], w)) return k;
    return -1;
}

int split(char *s)
{
    int n = 0;
    while (*s) {
        while (*s == ' ') *s++ = 0;
        if (!*s) break;
        words[n++] = s;
        while (*s && *s != ' ') s++;
    }
    return n;
}

int run(const char *text)
{
    int i, n, k;
    for (i = 0; text[i] && i < 39; i++) line[i] = text[i];
    line[i] = 0;
    nout = 0;
    out[0] = 0;
    n = split(line);
    if (n == 0) return -100;
    k = find(words[0]);
    if (k < 0) return -200;
    calls[k]++;
    return handlers[k](n, words);
}

int main()
{
    if (run("echo  hi there ") != 2 || !same(out, "hi there")) return 1;
    if (run("add 30 12") != 42 || run("add 1") != -1) return 2;
    if (run("len banked") != 6) return 3;
    if (run("rev stone") != 0 || !same(out, "enots")) return 4;
    if (run("help len") != 2 || !same(out, "len WORD")) return 5;
    if (run("help") != 4 || !same(help_text[4], out)) return 6;
    if (run("   ") != -100 || run("quit") != -200 || run("help quit") != -1) return 7;
    if (calls[0] != 1 || calls[1] != 2 || calls[4] != 3 || calls[3] != 1) return 8;
    if (names[3][2] != 'v' || help_text[1][4] != 'A') return 9;
    return 0;
}
