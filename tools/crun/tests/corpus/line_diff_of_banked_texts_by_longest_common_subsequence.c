/* a line diff: two versions of a text lie in a bank as tables of banked line pointers; a
   longest-common-subsequence table of near rows is filled from the end, and the edit script is
   walked out into a far list of operations, lines compared through a chosen function. */
#define MAXL 8

typedef banked char *line;
typedef int (*same_fn)(line, line);

/* The text member only points at a line owned by the caller, so an entry is valid as long as that
   line is. */
struct edit {
    char op;            /* '=', '-' or '+' */
    line text;
};

static const char *const source[] = {
    "begin", "load a", "add b", "store c", "Load A", "print c", "end", "halt", "add  b"
};
banked char words[9][12];
banked line old_text[MAXL];
banked line new_text[MAXL];
far struct edit script[2 * MAXL];

int exact(line a, line b)
{
    /* The loop ends at the first difference or at the end of a, so the two last characters match
       only when both lines end together. */
    while (*a && *a == *b) { a++; b++; }
    return *a == *b;
}

char folded(char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; }

/* equal ignoring case and runs of blanks */
int loose(line a, line b)
{
    /* Each run of blanks is skipped up to its last one, so "add  b" and "add b" both stand on a
       single blank when compared. A blank against no blank still differs. */
    for (;;) {
        while (*a == ' ' && a[1] == ' ') a++;
        while (*b == ' ' && b[1] == ' ') b++;
        if (folded(*a) != folded(*b)) return 0;
        if (!*a) return 1;
        a++;
        b++;
    }
}

/* The result is the number of entries written; out needs room for nx + ny of them, reached when no
   lines match. */
int diff(banked line *x, int nx, banked line *y, int ny, same_fn same, far struct edit *out)
{
    /* Each len[i][j] holds the longest common subsequence length of x from i on and y from j on.
       The extra row and column stand for a used-up side, so nx and ny may not exceed MAXL. */
    near unsigned char len[MAXL + 1][MAXL + 1];
    int i, j, n = 0;
    for (i = nx; i >= 0; i--)
        for (j = ny; j >= 0; j--) {
            if (i == nx || j == ny) len[i][j] = 0;
            else if (same(x[i], y[j])) len[i][j] = len[i + 1][j + 1] + 1;
            else len[i][j] = len[i + 1][j] > len[i][j + 1] ? len[i + 1][j] : len[i][j + 1];
        }
    i = j = 0;
    /* The walk goes forward, choosing the side whose skipping keeps the longer subsequence. A tie
       takes '+' first, and the i == nx test comes before the table read so that row nx + 1 is not
       touched. */
    while (i < nx || j < ny) {
        if (i < nx && j < ny && same(x[i], y[j])) {
            out[n].op = '='; out[n++].text = x[i]; i++; j++;
        } else if (j < ny && (i == nx || len[i][j + 1] >= len[i + 1][j])) {
            out[n].op = '+'; out[n++].text = y[j++];
        } else {
            out[n].op = '-'; out[n++].text = x[i++];
        }
    }
    return n;
}

int count(far struct edit *e, int n, char op)
{
    int k = 0;
    while (n-- > 0)
        if (e++->op == op) k++;
    return k;
}

int main(void)
{
    static int old_pick[] = { 0, 1, 2, 3, 6, 7 };
    static int new_pick[] = { 0, 4, 8, 3, 5, 6 };
    same_fn tests[2];
    int i, n;
    for (i = 0; i < 9; i++) {
        const char *s = source[i];
        line d = words[i];
        while ((*d++ = *s++) != 0)
            ;
    }
    tests[0] = exact;
    tests[1] = loose;
    for (i = 0; i < 6; i++) {
        old_text[i] = words[old_pick[i]];
        new_text[i] = words[new_pick[i]];
    }
    /* Exact matching keeps only "begin", "store c" and "end", leaving three lines to delete and
       three to add. After "begin" both choices are worth 2, so the tie puts '+' in script[1]. */
    n = diff(old_text, 6, new_text, 6, tests[0], script);
    if (count(script, n, '=') != 3 || count(script, n, '-') != 3 || count(script, n, '+') != 3)
        return 1;
    if (script[0].op != '=' || script[1].op != '+' || script[n - 1].op != '-') return 2;
    if (script[1].text != new_text[1] || script[n - 1].text[1] != 'a') return 3;
    n = diff(old_text, 6, new_text, 6, tests[1], script);
    if (n != 7 || count(script, n, '=') != 5) return 4;
    if (script[4].op != '+' || !exact(script[4].text, "print c")) return 5;
    if (script[5].op != '=' || script[6].op != '-' || script[6].text != words[7]) return 6;
    return 0;
}
