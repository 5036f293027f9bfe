/* a template expander walks banked text with cursor steps: each rule lies in a banked table
   and holds a test on the character and a step that takes and hands back a banked cursor;
   the rules are searched through a function that takes the test as a callback, the steps are
   chosen with ?: and a static table of them is set up inside the function that uses it. */
typedef banked char *bstr;

struct rule {
    int (*test)(char c);
    bstr (*step)(bstr at, char *out, int *n);
};

banked struct rule rules[3];
banked char source[40];
int expansions;

int is_open(char c) { return c == '{'; }
int is_escape(char c) { return c == '\\'; }
int is_plain(char c) { return c != 0; }

bstr copy_one(bstr at, char *out, int *n) { out[(*n)++] = *at; return at + 1; }

bstr take_escape(bstr at, char *out, int *n)
{
    if (at[1] == 0) return at + 1;
    out[(*n)++] = at[1];
    return at + 2;
}

bstr expand(bstr at, char *out, int *n)
{
    static char *values[3] = { "ann", "42", "" };
    int k = at[1] - '0';
    char *v;

    if (k < 0 || k > 2 || at[2] != '}') return copy_one(at, out, n);
    for (v = values[k]; *v; v++) out[(*n)++] = *v;
    expansions++;
    return at + 3;
}

int rule_for(char c, int (*skip)(int (*)(char)))
{
    int i;
    for (i = 0; i < 3; i++)
        if (!skip(rules[i].test) && (*rules[i].test)(c)) return i;
    return -1;
}

int none(int (*t)(char)) { return 0; }
int no_escapes(int (*t)(char)) { return t == is_escape; }

int run(bstr at, char *out, int raw)
{
    int n = 0, r;
    bstr (*step)(bstr, char *, int *);

    while (*at) {
        r = rule_for(*at, raw ? no_escapes : none);
        if (r < 0) break;
        step = r == 0 && raw ? copy_one : rules[r].step;
        at = step(at, out, &n);
    }
    out[n] = 0;
    return n;
}

void load(char *from)
{
    bstr to = source;
    while ((*to++ = *from++) != 0)
        ;
}

int same(char *a, char *b)
{
    while (*a && *a == *b) { a++; b++; }
    return *a == *b;
}

int main()
{
    char out[48];

    rules[0].test = is_open;   rules[0].step = expand;
    rules[1].test = is_escape; rules[1].step = take_escape;
    rules[2].test = is_plain;  rules[2].step = copy_one;

    load("hi {0}, you are {1}!");
    if (run(source, out, 0) != 19 || !same(out, "hi ann, you are 42!")) return 1;
    if (expansions != 2) return 2;
    load("\\{0} {2}x {9} {");
    if (run(source, out, 0) != 11 || !same(out, "{0} x {9} {")) return 3;
    if (expansions != 3) return 4;
    if (run(source, out, 1) != 15 || !same(out, "\\{0} {2}x {9} {")) return 5;
    if (rule_for('\\', no_escapes) != 2 || rule_for('{', none) != 0 || rule_for(0, none) != -1) return 6;
    rules[2].step = rules[1].step;
    load("a\\bc");
    if (run(source, out, 0) != 2 || !same(out, "\\c")) return 7;
    return 0;
}
