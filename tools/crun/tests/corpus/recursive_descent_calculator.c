/* tokenizer and recursive-descent calculator for + - * / % ( ) and unary minus */
struct token {
    char kind;          /* 'n' number, 'e' end, else the operator character */
    int value;
};

struct lexer {
    /* Points just past tok, at the first character not yet read. */
    const char *pos;
    struct token tok;
    int errors;
};

/* Declared ahead because primary calls it for parentheses, while expr reaches primary through
   term. */
int expr();

struct lexer lx;

int is_digit(char c)
{
    return c >= '0' && c <= '9';
}

void next()
{
    const char *p = lx.pos;

    while (*p == ' ' || *p == '\t')
        p++;
    if (is_digit(*p)) {
        lx.tok.kind = 'n';
        lx.tok.value = 0;
        while (is_digit(*p))
            lx.tok.value = lx.tok.value * 10 + (*p++ - '0');
    } else if (*p == 0) {
        /* The position stays on the terminator, so further calls keep giving 'e' and don't run off
           the string. */
        lx.tok.kind = 'e';
    } else {
        lx.tok.kind = *p++;
    }
    lx.pos = p;
}

/* Expects tok to hold the operand's first token and leaves tok on the one after the operand. term
   and expr keep to the same rule. */
int primary()
{
    int v;

    if (lx.tok.kind == 'n') {
        v = lx.tok.value;
        next();
        return v;
    }
    if (lx.tok.kind == '-') {
        next();
        /* The minus applies to one operand, before any multiplication: -(8 - 20) * -3 is 12 * -3,
           or -36. */
        return -primary();
    }
    if (lx.tok.kind == '(') {
        next();
        v = expr();
        if (lx.tok.kind != ')')
            lx.errors++;
        else
            next();
        return v;
    }
    /* The unexpected token is not consumed; the error is counted and 0 stands in for the operand. */
    lx.errors++;
    return 0;
}

/* Works from left to right, so 100 / 7 % 4 is 14 % 4, or 2. A zero divisor counts an error and
   leaves v unchanged, so the division is not carried out. */
int term()
{
    int v = primary(), r;
    char op;

    while ((op = lx.tok.kind) == '*' || op == '/' || op == '%') {
        next();
        r = primary();
        if (op == '*')
            v *= r;
        else if (r == 0)
            lx.errors++;
        else if (op == '/')
            v /= r;
        else
            v %= r;
    }
    return v;
}

int expr()
{
    int v = term();

    for (;;) {
        if (lx.tok.kind == '+') {
            next();
            v += term();
        } else if (lx.tok.kind == '-') {
            next();
            v -= term();
        } else
            return v;
    }
}

/* Returns a value even after errors, so the caller must look at ok before using it. */
int eval(const char *s, int *ok)
{
    int v;

    lx.pos = s;
    lx.errors = 0;
    next();
    v = expr();
    /* Anything left after a complete expression is an error, as the second number in "3 4" is. */
    if (lx.tok.kind != 'e')
        lx.errors++;
    *ok = lx.errors == 0;
    return v;
}

int main()
{
    int ok;

    if (eval("1 + 2 * 3", &ok) != 7 || !ok) return 1;
    if (eval("(1 + 2) * 3", &ok) != 9 || !ok) return 2;
    if (eval("100 / 7 % 4", &ok) != 2 || !ok) return 3;
    if (eval("-(8 - 20) * -3", &ok) != -36 || !ok) return 4;
    if (eval("1000 * 30 - 2767", &ok) != 27233 || !ok) return 5;
    eval("4 / (2 - 2)", &ok);
    if (ok) return 6;
    eval("(3 + 4", &ok);
    if (ok) return 7;
    eval("3 4", &ok);
    if (ok) return 8;
    /* Division truncates toward zero, giving -3 and a remainder of -1. */
    if (eval("  -7 / 2 + -7 % 2", &ok) != -4 || !ok) return 9;
    return 0;
}
