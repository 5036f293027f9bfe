/* a line of comma separated fields lies in a bank; scanners for numbers, words and quoted
   text each take a banked cursor, note what they read and hand back the cursor past it;
   the scanner for the next field is chosen by a function that returns it. */
typedef banked char *cursor;
typedef cursor (*scanner)(cursor at, struct row *r);

struct row {
    int fields;
    int numbers;
    long total;
    int words;
    int quoted;
    char first[8];
};

banked char line[64];

/* Takes a whole run of commas and spaces in one step and leaves the row as it was, so empty fields
   are not counted. */
cursor skip_separators(cursor at, struct row *r)
{
    while (*at == ',' || *at == ' ') at++;
    return at;
}

cursor scan_number(cursor at, struct row *r)
{
    int v = 0, neg = 0;

    if (*at == '-') { neg = 1; at++; }
    while (*at >= '0' && *at <= '9') v = v * 10 + (*at++ - '0');
    /* The total is long because three values that each fit a 16-bit int can pass its range, as 12
       + 30000 + 30000 = 60012 does in main. */
    r->total += neg ? -v : v;
    r->numbers++;
    r->fields++;
    return at;
}

cursor scan_word(cursor at, struct row *r)
{
    int n = 0;

    while (*at && *at != ',') {
        /* Only a word that is the row's first field is kept, cut to seven characters so that the
           closing zero fits in first[8]. The fields count must therefore be raised after the copy. */
        if (r->fields == 0 && n < 7) r->first[n++] = *at;
        at++;
    }
    if (r->fields == 0) r->first[n] = 0;
    r->words++;
    r->fields++;
    return at;
}

/* Commas between the quotes are passed over as text. A missing closing quote ends the field at the
   line's zero, which is not stepped past. */
cursor scan_quoted(cursor at, struct row *r)
{
    at++;
    while (*at && *at != '"') at++;
    if (*at == '"') at++;
    r->quoted++;
    r->fields++;
    return at;
}

scanner choose(char c)
{
    if (c == '"') return scan_quoted;
    if (c == '-' || c >= '0' && c <= '9') return scan_number;
    if (c == ',' || c == ' ') return skip_separators;
    return scan_word;
}

void load(banked char *to, char *from)
{
    while ((*to++ = *from++) != 0)
        ;
}

/* Returns the number of scanner calls, separators included: six fields with five commas between
   them make 11. At the limit it stops with the rest of the line unread. */
int split(cursor at, struct row *r, int limit)
{
    scanner s;
    cursor before;
    int steps = 0;

    r->fields = r->numbers = r->words = r->quoted = 0;
    r->total = 0;
    r->first[0] = 0;
    while (*at && steps < limit) {
        s = choose(*at);
        before = at;
        at = (*s)(at, r);
        /* A scanner that hands back the cursor unmoved would be chosen again for the same
           character until the limit ran out. */
        if (at == before) return -1;
        steps++;
    }
    return steps;
}

int same(char *a, char *b)
{
    while (*a && *a == *b) { a++; b++; }
    return *a == *b;
}

int main()
{
    struct row r;
    scanner s = choose('7');

    if (s != scan_number || choose('"') != scan_quoted || choose('x') == scan_number) return 1;
    load(line, "pump,120,\"left, upper\",-45,valve,3000");
    if (split(line, &r, 40) != 11) return 2;
    if (r.fields != 6 || r.numbers != 3 || r.words != 2 || r.quoted != 1) return 3;
    if (r.total != 3075L) return 4;
    if (!same(r.first, "pump")) return 5;

    load(line, "  12, 30000,30000 ,tail");
    split(line, &r, 40);
    if (r.numbers != 3 || r.total != 60012L || r.words != 1) return 6;
    if (r.first[0] != 0) return 7;

    load(line + 10, "\"a\"");
    if (split(line + 10, &r, 40) != 1 || r.quoted != 1 || r.fields != 1) return 8;
    load(line, "9,8,7,6");
    if (split(line, &r, 3) != 3 || r.total != 17) return 9;
    return 0;
}
