/* a tokenizer for a small command language: a constant character class table indexed by the
   character, a constant keyword table of records holding the word and its token, both walked
   through pointers to constant data and passed to helpers; the tokens go into a banked table */
#define C_SPACE 1
#define C_ALPHA 2
#define C_DIGIT 4
#define C_PUNCT 8

#define T_END 0
#define T_NAME 1
#define T_NUM 2
#define T_PUNCT 3
#define T_PRINT 10
#define T_GOTO 11
#define T_IF 12
#define T_THEN 13
#define T_LET 14

const unsigned char classes[128] = {
    0, 0, 0, 0, 0, 0, 0, 0, 0, C_SPACE, C_SPACE, 0, 0, C_SPACE, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    C_SPACE, C_PUNCT, C_PUNCT, 0, 0, 0, 0, 0, C_PUNCT, C_PUNCT, C_PUNCT, C_PUNCT, C_PUNCT, C_PUNCT, 0, C_PUNCT,
    C_DIGIT, C_DIGIT, C_DIGIT, C_DIGIT, C_DIGIT, C_DIGIT, C_DIGIT, C_DIGIT,
    C_DIGIT, C_DIGIT, C_PUNCT, C_PUNCT, C_PUNCT, C_PUNCT, C_PUNCT, 0,
    0, C_ALPHA, C_ALPHA, C_ALPHA, C_ALPHA, C_ALPHA, C_ALPHA, C_ALPHA,
    C_ALPHA, C_ALPHA, C_ALPHA, C_ALPHA, C_ALPHA, C_ALPHA, C_ALPHA, C_ALPHA,
    C_ALPHA, C_ALPHA, C_ALPHA, C_ALPHA, C_ALPHA, C_ALPHA, C_ALPHA, C_ALPHA,
    C_ALPHA, C_ALPHA, C_ALPHA, 0, 0, 0, 0, 0
};

struct keyword {
    const char *word;
    unsigned char token;
};

/* Must stay in ascending order of word, since lookup() searches by halves. The token numbers need
   no order. */
const struct keyword keywords[] = {
    { "GOTO", T_GOTO }, { "IF", T_IF }, { "LET", T_LET }, { "PRINT", T_PRINT }, { "THEN", T_THEN }
};

struct token {
    unsigned char kind;
    /* Depends on kind: the number for T_NUM, the character for T_PUNCT, the first letter for
       T_NAME, the index in keywords for a keyword. */
    int value;
};

banked struct token tokens[16];
int ntokens;

int is(char c, unsigned char cls)
{
    /* A negative char would index before the table, so it belongs to no class. */
    return c >= 0 && (classes[c] & cls);
}

/* the keyword whose text is the n characters at s, by binary search; 0 when none */
const struct keyword *lookup(const char *s, int n)
{
    int lo = 0, hi = sizeof keywords / sizeof keywords[0] - 1, mid, i, d;
    const char *w;
    while (lo <= hi) {
        mid = (lo + hi) / 2;
        w = keywords[mid].word;
        d = 0;
        /* Stops at the first difference. When s is longer than the word, the word's ending zero
           makes d positive, so w is not read past its end: "IFS" against "IF" stops at 'S' - 0. */
        for (i = 0; i < n && d == 0; i++) d = s[i] - w[i];
        /* The n characters match, but the word may go on. "PRIN" against "PRINT" gives -'T', so
           the search moves to lower words; d stays 0 only if the word ends here too. */
        if (d == 0) d = -w[n];
        if (d == 0) return &keywords[mid];
        if (d < 0) hi = mid - 1; else lo = mid + 1;
    }
    return 0;
}

int scan(const char *line)
{
    const char *start;
    const struct keyword *k;
    banked struct token *t = tokens;
    int v;
    for (;;) {
        while (is(*line, C_SPACE)) line++;
        if (!*line) break;
        start = line;
        if (is(*line, C_ALPHA)) {
            while (is(*line, C_ALPHA | C_DIGIT)) line++;
            /* The word is not zero-terminated inside the line, so its length goes along with it. */
            k = lookup(start, line - start);
            t->kind = k ? k->token : T_NAME;
            t->value = k ? (int)(k - keywords) : *start;
        } else if (is(*line, C_DIGIT)) {
            /* Built digit by digit: "300" gives 3, 30, 300. line ends up on the first character
               after the number. */
            v = 0;
            while (is(*line, C_DIGIT)) v = v * 10 + *line++ - '0';
            t->kind = T_NUM;
            t->value = v;
        } else {
            /* Takes whatever is not a space, letter or digit without testing C_PUNCT, lower case
               included, so each pass uses up at least one character. */
            t->kind = T_PUNCT;
            t->value = *line++;
        }
        t++;
    }
    /* Each scan refills the table from the start, so the end mark cuts off tokens of a longer
       earlier line. It needs a slot too, which leaves room for 15 tokens in a line; the returned
       count leaves it out. */
    t->kind = T_END;
    return t - tokens;
}

int main()
{
    const unsigned char *cls = classes;
    int n;

    if (cls['A'] != C_ALPHA || cls['7'] != C_DIGIT || cls[' '] != C_SPACE || cls['a'] != 0) return 1;
    if (lookup("PRINT", 5) != &keywords[3] || lookup("PRIN", 4) != 0 || lookup("IFS", 3) != 0) return 2;
    if (lookup("LETTER", 3)->token != T_LET) return 3;

    n = scan("10 LET X=X+25");
    /* The seven are 10, LET, X, =, X, + and 25; no spaces are needed around punctuation. */
    if (n != 7) return 4;
    if (tokens[0].kind != T_NUM || tokens[0].value != 10) return 5;
    if (tokens[1].kind != T_LET || tokens[1].value != 2) return 6;
    if (tokens[2].kind != T_NAME || tokens[2].value != 'X') return 7;
    if (tokens[3].kind != T_PUNCT || tokens[3].value != '=') return 8;
    if (tokens[6].kind != T_NUM || tokens[6].value != 25 || tokens[7].kind != T_END) return 9;

    n = scan("  IF A1>300 THEN GOTO 70 ");
    /* A1 is one name, as digits may follow the first letter, and its value is just 'A'. The
       trailing space is skipped before the end test and adds no token. */
    if (n != 7 || tokens[0].kind != T_IF || tokens[1].kind != T_NAME || tokens[1].value != 'A') return 10;
    if (tokens[2].value != '>' || tokens[3].value != 300 || tokens[4].kind != T_THEN) return 11;
    if (tokens[5].kind != T_GOTO || tokens[6].value != 70) return 12;
    if (scan("") != 0 || tokens[0].kind != T_END) return 13;
    return 0;
}
