/* a command-line tokenizer splits a near input line in place and keeps each token as a
   near pointer with its length in a banked table of structures; the parser reads the
   tokens back through the table, through a banked pointer to an entry and through a
   near pointer to a pointer. */
struct token {
    near char *text;
    int len;
    char type;
};

near char input[32];
banked struct token toks[8];
int ntok;

void load(char *s)
{
    int i = 0;
    while ((input[i] = s[i]) != 0) i++;
}

int is_digit(char c) { return c >= '0' && c <= '9'; }

void tokenize(near char *p)
{
    ntok = 0;
    while (*p) {
        banked struct token *t;
        while (*p == ' ') *p++ = 0;
        if (!*p) break;
        t = &toks[ntok++];
        t->text = p;
        t->type = is_digit(*p) ? 'n' : 'w';
        while (*p && *p != ' ') p++;
        t->len = (int)(p - t->text);
    }
}

int number(near char *s, int len)
{
    int v = 0;
    while (len-- > 0) v = v * 10 + (*s++ - '0');
    return v;
}

int sum_numbers(banked struct token *t, int n)
{
    int s = 0;
    for (; n > 0; n--, t++)
        if (t->type == 'n') s += number(t->text, t->len);
    return s;
}

int starts(near char * near *pp, char c)
{
    return **pp == c;
}

int main()
{
    near char *cur;
    banked struct token *t;

    load("  add 12 to  340 ");
    tokenize(input);
    if (ntok != 4) return 1;
    if (toks[0].text != input + 2 || toks[0].len != 3 || toks[0].type != 'w') return 2;
    if (toks[1].text[1] != '2' || toks[3].len != 3 || toks[3].type != 'n') return 3;
    if (sum_numbers(toks, ntok) != 352) return 4;
    t = &toks[2];
    if (t->text[0] != 't' || t->text[2] != 0 || t->len != 2) return 5;
    cur = t->text;
    if (!starts(&cur, 't') || starts(&cur, 'a')) return 6;
    cur = toks[3].text;
    *cur = '5';
    if (input[13] != '5' || sum_numbers(toks + 1, 3) != 552) return 7;
    toks[1] = toks[3];
    if (toks[1].text != input + 13 || sum_numbers(toks, 2) != 540) return 8;
    return 0;
}
