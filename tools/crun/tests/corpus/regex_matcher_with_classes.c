/* a small regular-expression matcher: literals, '.', '*', '+', '?', '^', '$' and [a-z] classes */
int match_here(const char *re, const char *text);

/* length of the atom at re: one character or a whole [...] class */
int atom_len(const char *re)
{
    const char *p = re;
    if (*p == '[') {
        while (*p && *p != ']')
            p++;
        /* The closing bracket counts when present, so [a-z] is 5 long; an unclosed class runs to
           the end of the pattern. */
        return p - re + (*p == ']');
    }
    return 1;
}

int match_atom(const char *re, char c)
{
    const char *p;
    int neg = 0, hit = 0;

    /* The terminator matches no atom, not even '.' or a negated class, which is what stops
       match_repeat at the end of the text. */
    if (c == 0)
        return 0;
    if (*re == '.')
        return 1;
    if (*re != '[')
        return *re == c;
    p = re + 1;
    if (*p == '^')
        neg = 1, p++;
    for (; *p && *p != ']'; p++) {
        /* A '-' just before the closing bracket has no range end and is taken as a plain
           character. */
        if (p[1] == '-' && p[2] && p[2] != ']') {
            if (c >= p[0] && c <= p[2])
                hit = 1;
            /* Together with the loop's own step this passes all three characters of the range. */
            p += 2;
        } else if (*p == c)
            hit = 1;
    }
    return hit ^ neg;
}

/* Takes as many repeats as it can, then gives them back one at a time until the rest matches or
   fewer than min would remain. The do loop also tries min repeats itself, which for '*' is none. */
int match_repeat(const char *atom, const char *rest, const char *text, int min)
{
    const char *t = text;
    int n = 0;

    while (match_atom(atom, *t)) {
        t++;
        n++;
    }
    do {
        if (n >= min && match_here(rest, t))
            return 1;
        t--;
    } while (n-- > min);
    return 0;
}

/* Matches only from the start of text; trying later starts is left to match. */
int match_here(const char *re, const char *text)
{
    int len;
    char op;

    if (*re == 0)
        return 1;
    /* '$' is special only as the last character of the pattern; elsewhere it is a literal. */
    if (re[0] == '$' && re[1] == 0)
        return *text == 0;
    len = atom_len(re);
    op = re[len];
    if (op == '*')
        return match_repeat(re, re + len + 1, text, 0);
    if (op == '+')
        return match_repeat(re, re + len + 1, text, 1);
    /* Tries with the atom first, then without it, so "colou?r" accepts "color". */
    if (op == '?')
        return (match_atom(re, *text) && match_here(re + len + 1, text + 1)) || match_here(re + len + 1, text);
    if (match_atom(re, *text))
        return match_here(re + len, text + 1);
    return 0;
}

int match(const char *re, const char *text)
{
    if (*re == '^')
        return match_here(re + 1, text);
    /* The test comes before the end check, so the empty tail is tried too and "x*y*z*" matches an
       empty text. */
    do
        if (match_here(re, text))
            return 1;
    while (*text++);
    return 0;
}

struct test {
    const char *re, *text;
    char want;
};

/* A backslash is an ordinary character here, so the pattern with \$ needs a real backslash in the
   text and fails on "lda #$10". */
struct test tests[] = {
    { "abc", "xxabcxx", 1 }, { "^abc", "xxabc", 0 }, { "a.c$", "zzabc", 1 },
    { "ab*c", "ac", 1 }, { "ab+c", "ac", 0 }, { "ab+c", "abbbc", 1 },
    { "colou?r", "color", 1 }, { "colou?r", "colouur", 0 }, { "^[a-f0-9]+$", "c0ffee", 1 },
    { "^[a-f0-9]+$", "coffee", 0 }, { "[^ ]+@[a-z]+", "mail me@host now", 1 },
    { "^.*$", "", 1 }, { "x*y*z*", "", 1 }, { "^lda #\\$[0-9]*", "lda #$10", 0 },
    { "^lda #.[0-9]+", "lda #$10", 1 }, { "[A-Z][a-z]*", "hello World", 1 }
};

int main()
{
    int i;
    for (i = 0; i < sizeof tests / sizeof tests[0]; i++)
        if (match(tests[i].re, tests[i].text) != tests[i].want)
            return i + 1;
    return 0;
}
