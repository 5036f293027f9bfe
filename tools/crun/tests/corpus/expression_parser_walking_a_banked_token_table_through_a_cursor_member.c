/* A recursive descent parser reads a token table kept in a bank through a cursor member:
   the cursor is stepped with ++ and +=, peeked at with an offset, moved back with --, and
   the tokens consumed are counted as the difference of two banked pointers. */
#define NUM 'n'
#define END 'e'

struct token {
    char kind;
    int value;
};

banked struct token tokens[20];

struct parser {
    banked struct token *cur;
    banked struct token *first;
    int depth;
};

int expr(struct parser *p);

/* Starts with cur on the first token of an operand and leaves it just past the last. depth counts
   the parentheses opened and is not lowered on the way out, so "(1+2)*3" leaves 1. */
int primary(struct parser *p)
{
    int v;
    if (p->cur->kind == '(') {
        p->cur++;
        p->depth++;
        v = expr(p);
        ++p->cur;   /* the ')' */
        return v;
    }
    if (p->cur->kind == '-') {
        p->cur += 1;
        /* The recursion makes a leading minus bind tighter than *, so 2*-2 gives -4. */
        return -primary(p);
    }
    v = p->cur->value;
    p->cur++;
    return v;
}

int term(struct parser *p)
{
    int v;
    char op;
    v = primary(p);
    /* op keeps the operator, since cur moves on before it is applied. */
    while ((op = p->cur->kind) == '*' || op == '/') {
        ++p->cur;
        if (op == '*')
            v *= primary(p);
        else
            v /= primary(p);
    }
    return v;
}

int expr(struct parser *p)
{
    int v;
    v = term(p);
    while (p->cur->kind == '+' || p->cur->kind == '-') {
        /* The postfix ++ yields the operator's token while cur moves on to the operand. */
        if ((p->cur++)->kind == '+')
            v += term(p);
        else
            v -= term(p);
    }
    return v;
}

/* One character makes one token, so numbers are single digits, and a text may have at most 19
   characters to leave a slot for END. The count returned leaves END out. */
int load(const char *text)
{
    banked struct token *t;
    t = tokens;
    for (; *text; text++, t++) {
        if (*text >= '0' && *text <= '9') {
            t->kind = NUM;
            t->value = *text - '0';
        } else {
            t->kind = *text;
            t->value = 0;
        }
    }
    t->kind = END;
    return t - tokens;
}

int run(struct parser *p, const char *text, int *used)
{
    int v;
    load(text);
    p->cur = tokens;
    p->first = p->cur;
    p->depth = 0;
    v = expr(p);
    *used = p->cur - p->first;
    return v;
}

int main()
{
    struct parser ps;
    int used, n;
    banked struct token *t;

    if (sizeof(ps.cur) != sizeof(banked struct token *)) return 1;
    if (sizeof(*ps.cur) != sizeof(struct token)) return 2;
    if (sizeof(ps.cur->value) != sizeof(int)) return 3;

    if (run(&ps, "1+2*3", &used) != 7 || used != 5) return 4;
    if (run(&ps, "(1+2)*3", &used) != 9 || used != 7) return 5;
    if (ps.depth != 1) return 6;
    /* 8/2 - (-4) = 8, over 14 tokens. */
    if (run(&ps, "8/(3-1)-(2*-2)", &used) != 8 || used != 14) return 7;
    if (ps.cur->kind != END) return 8;

    n = load("9-4-3");
    if (n != 5) return 9;
    t = tokens + n;
    t--;
    if (t->value != 3) return 10;
    t -= 2;
    /* t is on the 4 at index 2; the decrement is complete before the right side of || is
       evaluated, so kind comes from the '-' at index 1. */
    if ((t--)->value != 4 || t->kind != '-') return 11;
    if (t <= tokens || t >= &tokens[n]) return 12;
    ps.cur = t + 1;
    ps.first = tokens;
    if (ps.cur - ps.first != 2) return 13;
    ps.cur = tokens;
    /* expr needs only cur, and the tokens of "9-4-3" are still loaded; its loop groups from the
       left, (9-4)-3 = 2. */
    if (expr(&ps) != 2) return 14;
    return 0;
}
