/* an error catalogue kept in two languages: each language is a table of pointers to constant
   strings, a table of those tables picks the language, and a message is formatted with its
   code into a line in page zero's reach (near) and a line kept in a bank (far); the pointers the
   lookups return are compared with the table entries they came from */
#define ERRORS 4

const char *const english[ERRORS] = {
    "ok", "disk full", "not found", "bad name"
};
const char *const german[ERRORS] = {
    "gut", "voll", "fehlt", "falsch"
};
const char *const *const languages[2] = { english, german };
const char unknown[] = "???";

near char short_line[16];
far char long_line[24];

const char *message(int language, int code)
{
    const char *const *table;
    if (language < 0 || language > 1) return unknown;
    table = languages[language];
    if (code < 0 || code >= ERRORS) return unknown;
    return table[code];
}

int copy_near(near char *to, const char *from, int room)
{
    int n = 0;
    while (n < room - 1 && from[n]) {
        to[n] = from[n];
        n++;
    }
    to[n] = 0;
    return n;
}

int format_far(far char *to, int code, const char *text)
{
    int n = 0;
    to[n++] = 'E';
    to[n++] = '0' + code / 10;
    to[n++] = '0' + code % 10;
    to[n++] = ':';
    to[n++] = ' ';
    while (*text) to[n++] = *text++;
    to[n] = 0;
    return n;
}

int far_equals(far char *a, const char *b)
{
    while (*a && *a == *b) {
        a++;
        b++;
    }
    return *a == *b;
}

int near_length(near char *s)
{
    near char *p = s;
    while (*p) p++;
    return p - s;
}

int main()
{
    const char *m;
    int n;

    m = message(0, 2);
    if (m != english[2]) return 1;
    if (message(1, 1) != german[1]) return 2;
    if (message(2, 0) != unknown || message(0, 7) != unknown) return 3;
    if (languages[1][3][0] != 'f') return 4;

    n = format_far(long_line, 2, m);
    if (n != 14 || !far_equals(long_line, "E02: not found")) return 5;
    n = format_far(long_line, 13, message(1, 3));
    if (!far_equals(long_line, "E13: falsch")) return 6;

    n = copy_near(short_line, message(0, 1), sizeof short_line);
    if (n != 9 || near_length(short_line) != 9) return 7;
    if (short_line[5] != 'f') return 8;
    n = copy_near(short_line, "a message longer than the line", sizeof short_line);
    if (n != 15 || short_line[14] != 'e') return 9;
    n = copy_near(short_line, message(1, 0), 3);
    if (n != 2 || short_line[2] != 0) return 10;
    return 0;
}
