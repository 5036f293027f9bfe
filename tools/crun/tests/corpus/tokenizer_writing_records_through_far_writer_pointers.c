/* a tokenizer for a small expression language: it writes each token as a record (kind, length,
   text) into an output buffer that lies in a bank, through a writer structure holding far char
   pointers (the position and the limit); a second pass walks the records back, folds the
   numbers and checks the identifiers. */
#define OUT 80

enum { T_END, T_NUM, T_NAME, T_OP, T_BAD };

struct writer {
    char far *pos;
    char far *limit;
    int records;
};

far char out[OUT];
char names[4][8];
int nnames;

int is_alpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
int is_digit(char c) { return c >= '0' && c <= '9'; }

/* writes one record at the writer's position; returns 0 when the buffer is full */
int emit(struct writer *w, char kind, char *text, int len)
{
    char far *p = w->pos;
    if (p + len + 3 > w->limit) return 0;
    *p++ = kind;
    *p++ = (char)len;
    while (len-- > 0) *p++ = *text++;
    w->pos = p;
    *w->pos = T_END;
    w->records++;
    return 1;
}

int tokenize(char *s, struct writer *w)
{
    int len;
    char kind;
    w->pos = out;
    w->limit = out + OUT;
    w->records = 0;
    *w->pos = T_END;
    while (*s) {
        char *start = s;
        if (*s == ' ') {
            s++;
            continue;
        }
        if (is_digit(*s)) {
            while (is_digit(*s)) s++;
            kind = T_NUM;
        } else if (is_alpha(*s)) {
            while (is_alpha(*s) || is_digit(*s)) s++;
            kind = T_NAME;
        } else if (*s == '<' || *s == '>' || *s == '=') {
            s += s[1] == '=' ? 2 : 1;
            kind = T_OP;
        } else {
            kind = *s == '+' || *s == '-' || *s == '*' || *s == '(' || *s == ')' ? T_OP : T_BAD;
            s++;
        }
        len = s - start;
        if (!emit(w, kind, start, len)) return -1;
    }
    return w->records;
}

/* the records' text back into a plain string, one blank between tokens */
int untokenize(char far *p, char *dst)
{
    char *d = dst;
    int len;
    while (*p != T_END) {
        len = p[1];
        if (d != dst) *d++ = ' ';
        for (p += 2; len > 0; len--) *d++ = *p++;
    }
    *d = 0;
    return d - dst;
}

long number_at(char far *p)
{
    long v = 0;
    int len = p[1];
    char far *q;
    for (q = p + 2; q < p + 2 + len; q++) v = v * 10 + (*q - '0');
    return v;
}

int main()
{
    struct writer wr;
    char far *end;
    char far *p;
    char back[60];
    long total = 0;
    int n, kinds[5], i, len;
    n = tokenize("count = 12 + x1*(300-7) >= limit_2 # 65000", &wr);
    end = wr.pos;
    if (n != 15) return 1;
    if (end - out != 64 || *end != T_END) return 2;
    for (i = 0; i < 5; i++) kinds[i] = 0;
    for (p = out; *p != T_END; p += 2 + p[1]) {
        kinds[(int)*p]++;
        if (*p == T_NUM) total += number_at(p);
        if (*p == T_NAME && nnames < 4) {
            len = p[1];
            for (i = 0; i < len; i++) names[nnames][i] = p[2 + i];
            names[nnames++][len] = 0;
        }
    }
    if (kinds[T_NUM] != 4 || kinds[T_NAME] != 3 || kinds[T_OP] != 7 || kinds[T_BAD] != 1) return 3;
    if (total != 12 + 300 + 7 + 65000L) return 4;
    if (names[1][0] != 'x' || names[1][1] != '1' || names[2][6] != '2' || nnames != 3) return 5;
    if (untokenize(out, back) != 48 || back[6] != '=' || back[11] != '+' || back[47] != '0') return 6;
    p = out;
    for (i = 0; i < 8; i++) p += 2 + p[1];
    if (p[0] != T_OP || p[2] != '-' || number_at(p + 3) != 7) return 7;
    if (tokenize("aaaaaaaaaa bbbbbbbbbb cccccccccc dddddddddd eeeeeeeeee ffffffffff ggggggg", &wr) != -1) return 8;
    if (out[0] != T_NAME || out[12 * 5] != T_NAME || out[12 * 6] != T_END) return 9;
    if (wr.records != 6 || wr.pos != out + 72 || wr.limit - wr.pos != 8) return 10;
    return 0;
}
