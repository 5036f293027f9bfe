/* a small statement interpreter: tokenizer, sorted symbol table with binary search,
   recursive descent over long values, and a formatter into a buffer */
#define T_END 0
#define T_NUM 1
#define T_NAME 2
#define T_OP 3
#define T_LET 4
#define T_PRINT 5
#define MAXSYM 40

/* Only the field that goes with kind is fresh: value for T_NUM, text for names and keywords, op
   for T_OP; next leaves the others stale. */
struct token {
    int kind;
    long value;
    char text[12];
    char op;
};

struct symbol {
    char name[12];
    long value;
};

struct machine {
    char *src;
    int pos;
    struct token tok;
    struct symbol syms[MAXSYM];
    int nsyms;
    char out[300];
    int outlen;
    int errors;
};

struct machine m;

int is_digit(char c) { return c >= '0' && c <= '9'; }
int is_alpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }

int str_cmp(char *a, char *b)
{
    while (*a && *a == *b) { a++; b++; }
    /* Comparing as unsigned char keeps the symbol order the same whether plain char is signed or
       not. */
    return (int)(unsigned char)*a - (unsigned char)*b;
}

/* Copies the terminator too and checks no length; names fit because token text, symbol names and
   the buffer in run all hold 12 bytes. */
void str_copy(char *d, char *s) { while ((*d++ = *s++) != 0) ; }

int keyword(char *w)
{
    static char *words[] = { "let", "print", 0 };
    static int codes[] = { T_LET, T_PRINT };
    int i;
    for (i = 0; words[i]; i++)
        if (str_cmp(words[i], w) == 0) return codes[i];
    return T_NAME;
}

/* Reads one token ahead of the parser. At the end of the source pos stays put, so further calls
   keep giving T_END. */
void next(struct machine *mp)
{
    char c;
    int n;
    while (mp->src[mp->pos] == ' ' || mp->src[mp->pos] == '\n') mp->pos++;
    c = mp->src[mp->pos];
    if (c == 0) { mp->tok.kind = T_END; return; }
    if (is_digit(c)) {
        mp->tok.value = 0;
        while (is_digit(mp->src[mp->pos]))
            mp->tok.value = mp->tok.value * 10 + (mp->src[mp->pos++] - '0');
        mp->tok.kind = T_NUM;
        return;
    }
    if (is_alpha(c)) {
        n = 0;
        while (is_alpha(mp->src[mp->pos]) || is_digit(mp->src[mp->pos])) {
            /* Characters past the eleventh are consumed but not stored, so names that share their
               first 11 characters are the same symbol. */
            if (n < 11) mp->tok.text[n++] = mp->src[mp->pos];
            mp->pos++;
        }
        mp->tok.text[n] = 0;
        mp->tok.kind = keyword(mp->tok.text);
        return;
    }
    mp->tok.kind = T_OP;
    mp->tok.op = c;
    mp->pos++;
}

/* Binary search over the sorted names. On a miss *where is the index at which the name must be
   inserted: with a, b, big, x, y, zed, looking for c probes big, y, x and leaves 3. */
int find(struct machine *mp, char *name, int *where)
{
    int lo, hi, mid, c;
    lo = 0; hi = mp->nsyms - 1;
    while (lo <= hi) {
        mid = (lo + hi) / 2;
        c = str_cmp(mp->syms[mid].name, name);
        if (c == 0) { *where = mid; return 1; }
        if (c < 0) lo = mid + 1; else hi = mid - 1;
    }
    *where = lo;
    return 0;
}

void set(struct machine *mp, char *name, long v)
{
    int at, i;
    if (!find(mp, name, &at)) {
        /* Only a new name is refused when the table is full; existing ones can still be assigned. */
        if (mp->nsyms == MAXSYM) { mp->errors++; return; }
        /* Shifts from the end down, so that no entry is overwritten before it has been moved. */
        for (i = mp->nsyms; i > at; i--) {
            str_copy(mp->syms[i].name, mp->syms[i - 1].name);
            mp->syms[i].value = mp->syms[i - 1].value;
        }
        str_copy(mp->syms[at].name, name);
        mp->nsyms++;
    }
    mp->syms[at].value = v;
}

long expr(struct machine *mp);

/* Expects the operand's first token to be current and leaves the token after the operand current;
   term and expr keep the same rule. */
long primary(struct machine *mp)
{
    long v;
    int at;
    if (mp->tok.kind == T_NUM) { v = mp->tok.value; next(mp); return v; }
    if (mp->tok.kind == T_NAME) {
        if (!find(mp, mp->tok.text, &at)) { mp->errors++; v = 0; }
        else v = mp->syms[at].value;
        next(mp);
        return v;
    }
    if (mp->tok.kind == T_OP && mp->tok.op == '(') {
        next(mp);
        v = expr(mp);
        if (mp->tok.kind == T_OP && mp->tok.op == ')') next(mp); else mp->errors++;
        return v;
    }
    /* Recursing into primary makes the minus bind tighter than the operators in term: -y % 10 with
       y = 79 is (-79) % 10 = -9. */
    if (mp->tok.kind == T_OP && mp->tok.op == '-') { next(mp); return -primary(mp); }
    mp->errors++;
    /* Skips the unexpected token so that parsing moves on. */
    next(mp);
    return 0;
}

long term(struct machine *mp)
{
    long v, r;
    char op;
    v = primary(mp);
    while (mp->tok.kind == T_OP && (mp->tok.op == '*' || mp->tok.op == '/' || mp->tok.op == '%')) {
        op = mp->tok.op;
        next(mp);
        r = primary(mp);
        switch (op) {
        case '*': v *= r; break;
        /* A zero divisor is counted as an error and leaves v as it was, so 1 / 0 yields 1. */
        case '/': if (r) v /= r; else mp->errors++; break;
        case '%': if (r) v %= r; else mp->errors++; break;
        }
    }
    return v;
}

long expr(struct machine *mp)
{
    long v;
    char op;
    v = term(mp);
    while (mp->tok.kind == T_OP && (mp->tok.op == '+' || mp->tok.op == '-')) {
        /* The operator is saved first, since next overwrites the token. */
        op = mp->tok.op;
        next(mp);
        if (op == '+') v += term(mp); else v -= term(mp);
    }
    return v;
}

void put_char(struct machine *mp, char c)
{
    /* Index 299 is kept for the terminator; further characters are dropped without an error. */
    if (mp->outlen < 299) mp->out[mp->outlen++] = c;
    mp->out[mp->outlen] = 0;
}

/* Digits are collected lowest first and written out in reverse. The sign takes one column of
   width, before zero padding but after blanks: -42 in width 5 gives two blanks, the minus, then
   42. A number wider than width is written whole. */
void put_long(struct machine *mp, long v, int width, int base, char pad)
{
    char digits[12];
    int n, neg;
    unsigned long u;
    neg = v < 0 && base == 10;
    u = neg ? (unsigned long)-v : (unsigned long)v;
    n = 0;
    /* Testing at the end gives zero its one digit. */
    do {
        digits[n++] = "0123456789abcdef"[(int)(u % base)];
        u /= base;
    } while (u);
    if (neg) width--;
    if (neg && pad == '0') put_char(mp, '-');
    while (width-- > n) put_char(mp, pad);
    if (neg && pad != '0') put_char(mp, '-');
    while (n) put_char(mp, digits[--n]);
}

/* Numbers and characters are taken from args and strings from strs, each in its own order, so %s
   uses up no entry of args. */
void format(struct machine *mp, char *fmt, long *args, char **strs)
{
    int width;
    char pad;
    char *s;
    while (*fmt) {
        if (*fmt != '%') { put_char(mp, *fmt++); continue; }
        fmt++;
        pad = ' ';
        if (*fmt == '0') { pad = '0'; fmt++; }
        width = 0;
        while (is_digit(*fmt)) width = width * 10 + *fmt++ - '0';
        if (*fmt == 'l') fmt++;
        switch (*fmt++) {
        case 'd': put_long(mp, *args++, width, 10, pad); break;
        /* Cutting the argument to unsigned int first drops any higher bits of the long. */
        case 'u': put_long(mp, (long)(unsigned int)*args++, width, 10, pad); break;
        case 'x': put_long(mp, *args++, width, 16, pad); break;
        case 'c': put_char(mp, (char)*args++); break;
        case 's':
            s = *strs++;
            while (*s) { put_char(mp, *s++); width--; }
            break;
        case '%': put_char(mp, '%'); break;
        default: mp->errors++;
        }
    }
}

/* Only the source and position are reset; symbols, output and error count carry over from an
   earlier run. */
void run(struct machine *mp, char *program)
{
    char name[12];
    long args[2];
    mp->src = program;
    mp->pos = 0;
    next(mp);
    while (mp->tok.kind != T_END) {
        if (mp->tok.kind == T_LET) {
            next(mp);
            /* The name must be copied before next and expr replace the token text. */
            str_copy(name, mp->tok.text);
            next(mp);
            if (mp->tok.kind != T_OP || mp->tok.op != '=') mp->errors++;
            next(mp);
            set(mp, name, expr(mp));
        } else if (mp->tok.kind == T_PRINT) {
            next(mp);
            args[0] = expr(mp);
            format(mp, "[%6ld]", args, 0);
        } else {
            mp->errors++;
            next(mp);
        }
        /* The semicolon is optional, so the last statement can end at the end of the source. */
        if (mp->tok.kind == T_OP && mp->tok.op == ';') next(mp);
    }
}

int main()
{
    long args[8];
    char *strs[2];
    int at;
    m.nsyms = 0; m.outlen = 0; m.errors = 0;
    /* Worked values: y = 12 * 7 - 5 = 79, big / 7 + x = 30000 + 12, zed = -9 + 2 = -7 with cube
       -343, b = 21 * 165 / 11 = 315; the last sum is the largest signed 32-bit value. */
    run(&m, "let x = 12; let y = x * (3 + 4) - 5; let big = 70000 * 3;\n"
            "let a = -y % 10; print y; print big / 7 + x; let zed = a - -2; print zed * zed * zed;\n"
            "let b = (((1 + 2) * (3 + 4)) * ((5 + 6) * (7 + 8))) / 11; print b; print 2000000000 + 147483647");
    if (m.errors) return 1;
    if (str_cmp(m.out, "[    79][ 30012][  -343][   315][2147483647]") != 0) return 2;
    if (m.nsyms != 6) return 3;
    if (str_cmp(m.syms[0].name, "a") || str_cmp(m.syms[2].name, "big") || str_cmp(m.syms[5].name, "zed")) return 4;
    if (!find(&m, "y", &at) || at != 4 || m.syms[at].value != 79) return 5;
    if (find(&m, "c", &at) || at != 3) return 6;
    m.outlen = 0;
    args[0] = -42; args[1] = 65535L; args[2] = 0xbeefL; args[3] = 'Q';     args[4] = -123456L; args[5] = 7;
    strs[0] = "str";
    format(&m, "%5d|%u|%08x|%c|%s|%ld|%03d|%%", args, strs);
    if (str_cmp(m.out, "  -42|65535|0000beef|Q|str|-123456|007|%") != 0) return 7;
    run(&m, "print undefined; let q = 1 / 0");
    /* One error comes from the undefined name, one from the zero divisor; the count was still 0
       before this run. */
    if (m.errors != 2) return 8;
    return 0;
}
