/* a formula evaluator: infix text is translated by the shunting-yard method into postfix tokens
   kept in a bank, with the operator stack in a bank too; the postfix program is then run with
   operators found in a table of { symbol, precedence, banked function } records. */
typedef banked long (*operation)(long, long);

struct op {
    char symbol;
    /* The bracket's 0 is below every operator's precedence, so an incoming operator never pops it. */
    char prec;
    char right;                 /* right associative */
    operation run;
};

typedef banked struct op *opref;

struct token {
    /* Tells which of value and op was written; the other may hold data from an earlier formula. */
    char kind;                  /* 'n' number, 'o' operator */
    long value;
    opref op;
};

banked long add(long a, long b) { return a + b; }
banked long sub(long a, long b) { return a - b; }
banked long mul(long a, long b) { return a * b; }
/* A zero divisor gives 0 instead of dividing. */
banked long quo(long a, long b) { return b ? a / b : 0; }
/* Calls itself once per unit of b; an exponent of zero or below gives 1. */
banked long power(long a, long b) { return b <= 0 ? 1 : a * power(a, b - 1); }

struct op ops[] = {
    { '+', 1, 0, add }, { '-', 1, 0, sub }, { '*', 2, 0, mul }, { '/', 2, 0, quo },
    { '^', 3, 1, power }, { '(', 0, 0, 0 }
};

banked struct token program[32];
banked opref pending[16];

/* Answers 0 for an unknown character, which translate then skips without an error. */
struct op *find(char c)
{
    int i;
    for (i = 0; i < (int)(sizeof ops / sizeof ops[0]); i++)
        if (ops[i].symbol == c) return &ops[i];
    return 0;
}

/* translates text into prog; answers the token count, -1 for unbalanced brackets */
int translate(const char *text, banked struct token *prog, banked opref *stack)
{
    int n = 0, top = 0;
    opref o;
    while (*text) {
        char c = *text++;
        if (c >= '0' && c <= '9') {
            long v = c - '0';
            while (*text >= '0' && *text <= '9') v = v * 10 + (*text++ - '0');
            prog[n].kind = 'n';
            prog[n++].value = v;
        } else if (c == '(') {
            stack[top++] = find(c);
        } else if (c == ')') {
            /* Operators back to the nearest open bracket go out; top > 0 comes first so that
               stack[-1] is never read. */
            while (top > 0 && stack[top - 1]->symbol != '(') {
                prog[n].kind = 'o';
                prog[n++].op = stack[--top];
            }
            if (top == 0) return -1;
            /* Drops the open bracket itself, which never becomes a token. */
            top--;
        } else if ((o = find(c)) != 0) {
            /* Equal precedence pops only for a left associative newcomer: 100-20-30 gives 100 20 -
               30 -, which is 50, while 2^3^2 keeps the first ^ waiting and gives 2 3 2 ^ ^, which
               is 512. */
            while (top > 0 && (stack[top - 1]->prec > o->prec
                               || (stack[top - 1]->prec == o->prec && !o->right))) {
                prog[n].kind = 'o';
                prog[n++].op = stack[--top];
            }
            stack[top++] = o;
        }
    }
    while (top > 0) {
        /* A bracket still waiting at the end was never closed. */
        if (stack[top - 1]->symbol == '(') return -1;
        prog[n].kind = 'o';
        prog[n++].op = stack[--top];
    }
    return n;
}

/* Needs the well-formed postfix order translate makes from a complete formula, because the depth
   of values is not checked. */
long run(banked struct token *prog, int n)
{
    long values[16];
    int sp = 0;
    banked struct token *t;
    for (t = prog; t < prog + n; t++) {
        if (t->kind == 'n') values[sp++] = t->value;
        else {
            operation f = t->op->run;
            sp--;
            /* The right operand was pushed last, so it lies at values[sp] after the decrement; the
               result replaces the left one. */
            values[sp - 1] = f(values[sp - 1], values[sp]);
        }
    }
    return values[0];
}

long evaluate(const char *text)
{
    int n = translate(text, program, pending);
    return n < 0 ? -99999L : run(program, n);
}

int main(void)
{
    if (evaluate("1+2*3") != 7) return 1;
    if (evaluate("(1+2)*3") != 9) return 2;
    if (evaluate("2^3^2") != 512) return 3;
    if (evaluate("100-20-30") != 50) return 4;
    if (evaluate("70000*3/(2+4)") != 35000L) return 5;
    if (evaluate("(4+5))") != -99999L || evaluate("((4)") != -99999L) return 6;
    /* The postfix is 12 3 4 + * 5 -, seven tokens. */
    if (translate("12*(3+4)-5", program, pending) != 7) return 7;
    if (program[2].kind != 'n' || program[3].op->symbol != '+' || program[6].op != &ops[1])
        return 8;
    if (evaluate("2^20-1") != 1048575L) return 9;
    return 0;
}
