/* text filters: a filter is called back for each buffer with a pointer of the buffer's own
   kind (a near scratch line, a far archive line, a plain line); the driver keeps a set of
   the three callbacks per filter in a structure, picks a set by name, and runs it over
   each buffer, counting the changes in a long. */
struct filter {
    const char *name;
    int (*on_near)(char near *, int);
    int (*on_far)(char far *, int);
    int (*on_plain)(char *, int);
};

int up_near(char near *s, int n) { int k = 0; while (n--) if (s[n] >= 'a' && s[n] <= 'z') { s[n] -= 32; k++; } return k; }
int up_far(char far *s, int n) { int k = 0; while (n--) if (s[n] >= 'a' && s[n] <= 'z') { s[n] -= 32; k++; } return k; }
int up_plain(char *s, int n) { int k = 0; while (n--) if (s[n] >= 'a' && s[n] <= 'z') { s[n] -= 32; k++; } return k; }

int rot_near(char near *s, int n) { int k; for (k = 0; k < n; k++) if (s[k] >= 'A' && s[k] <= 'Z') s[k] = (char)('A' + (s[k] - 'A' + 13) % 26); return n; }
int rot_far(char far *s, int n) { int k; for (k = 0; k < n; k++) if (s[k] >= 'A' && s[k] <= 'Z') s[k] = (char)('A' + (s[k] - 'A' + 13) % 26); return n; }
int rot_plain(char *s, int n) { int k; for (k = 0; k < n; k++) if (s[k] >= 'A' && s[k] <= 'Z') s[k] = (char)('A' + (s[k] - 'A' + 13) % 26); return n; }

struct filter filters[2];

far char archive[3][24];
char plain_line[24];

int text_copy(char far *to, const char *from)
{
    int n = 0;
    while ((to[n] = from[n]) != 0) n++;
    return n;
}

int (*plain_step(const char *name))(char *, int)
{
    int i;
    for (i = 0; i < 2; i++)
        if (filters[i].name[0] == name[0]) return filters[i].on_plain;
    return 0;
}

long run(struct filter *f, char near *scratch, int ns)
{
    long changes = 0;
    int i;
    changes += f->on_near(scratch, ns);
    for (i = 0; i < 3; i++) {
        char far *line = archive[i];
        int n = 0;
        while (line[n]) n++;
        changes += (*f->on_far)(line, n);
    }
    changes += f->on_plain(plain_line, 5);
    return changes;
}

int main()
{
    char scratch[12];
    int (*step)(char *, int);
    int i;
    filters[0].name = "upper";
    filters[0].on_near = up_near;
    filters[0].on_far = up_far;
    filters[0].on_plain = up_plain;
    filters[1].name = "rot13";
    filters[1].on_near = rot_near;
    filters[1].on_far = rot_far;
    filters[1].on_plain = rot_plain;
    for (i = 0; i < 11; i++) scratch[i] = "hello world"[i];
    scratch[11] = 0;
    text_copy(archive[0], "first line");
    text_copy(archive[1], "Second Line");
    text_copy(archive[2], "3rd");
    for (i = 0; i < 6; i++) plain_line[i] = "abcde"[i];
    if (run(&filters[0], scratch, 11) != 10 + 9 + 8 + 2 + 5) return 1;
    if (scratch[0] != 'H' || scratch[5] != ' ' || archive[1][0] != 'S' || archive[2][1] != 'R') return 2;
    if (run(&filters[1], scratch, 11) != 11 + 10 + 11 + 3 + 5) return 3;
    if (scratch[0] != 'U' || archive[0][0] != 'S' || archive[2][0] != '3' || plain_line[4] != 'R') return 4;
    step = plain_step("rot");
    if (step != rot_plain) return 5;
    step(plain_line, 5);
    if (plain_line[0] != 'A' || plain_line[4] != 'E') return 6;
    if (plain_step("x") != 0 || plain_step("u")(scratch, 3) != 0) return 7;
    return 0;
}
