/* Functions that return pointers to functions: a calculator whose operator character chooses
   the routine that applies it, declared before its definition, its value called at once,
   stored in a pointer, compared, and pointers returned to functions of char, long and
   pointer values. (A native build agrees.) */
int add(int a, int b) { return a + b; }
int sub(int a, int b) { return a - b; }
int mul(int a, int b) { return a * b; }
/* Masking to seven bits keeps the result within 0 to 127, so 0x1C1 becomes 0x41. */
char low(int v) { return (char)(v & 0x7F); }
char up(char c) { return c - 32; }
long twice(long v, char k) { return v * 2 + k; }
char *skip(char *s) { return s + 1; }

int (*operation(char symbol))(int, int);
/* Holds the result of the last call that got past the switch, null included; '*' returns early and
   leaves it as it was. */
static int (*last_chosen)(int, int);

int (*operation(char symbol))(int, int)
{
    int (*chosen)(int, int) = 0;
    switch (symbol) {
    case '+': chosen = add; break;
    case '-': chosen = sub; break;
    case '*': return mul;
    }
    last_chosen = chosen;
    return chosen;
}

static char (*narrowing(void))(int) { return low; }
char (*upper(void))(char) { return up; }
long (*doubling(int n))(long, char) { return n ? twice : 0; }
char *(*mover(void))(char *) { return skip; }
extern int (*chosen_later(char))(int, int);
/* The parameter's type comes in an old-style list after the declarator, so this definition gives
   callers no prototype. */
int (*old_style(c))(int, int) char c; { return c ? add : 0; }

int evaluate(const char *text)
{
    int value = text[0] - '0';
    int i;
    /* Takes an operator and a digit per turn, strictly left to right without precedence; a
       trailing operator with no digit after it is ignored. */
    for (i = 1; text[i] != '\0' && text[i + 1] != '\0'; i += 2) {
        int (*step)(int, int);
        step = operation(text[i]);
        /* An unknown operator yields null, which must be caught before the call below. */
        if (step == 0) return -1;
        value = step(value, text[i + 1] - '0');
    }
    return value;
}

int main()
{
    static char word[4] = "xyz";
    char c = 'a';
    int (*f)(int, int) = operation('-');
    if (f(9, 4) != 5) return 1;
    if (operation('+')(2, 3) != 5) return 2;
    if (operation('*')(6, 7) * 2 != 84) return 3;
    if (operation('/') != 0) return 4;
    /* The left side of || runs first, so last_chosen is already set when it is read. */
    if (operation('+') != add || last_chosen != add) return 5;
    /* 7+3 is 10, times 2 is 20, minus 4 is 16. */
    if (evaluate("7+3*2-4") != 16) return 6;
    if (evaluate("1/2") != -1) return 7;
    if (narrowing()(0x1C1) != 0x41) return 8;
    if (upper()(c) != 'A') return 9;
    if (doubling(1)(100000L, c) != 200097L || doubling(0) != 0) return 10;
    if (*mover()(word) != 'y') return 11;
    if ((*operation('+'))(2, 3) != 5) return 12;
    if (old_style(1)(4, 4) != 8 || old_style(0) != 0) return 13;
    if (chosen_later('-')(operation('+')(1, 2), 3) != 0) return 14;
    {
        /* Declared only within this block; the definition follows main. */
        int (*inner(char))(int, int);
        if (inner('*')(3, 3) != 9) return 15;
    }
    return 0;
}

int (*inner(char symbol))(int, int)
{
    return operation(symbol);
}

int (*chosen_later(char symbol))(int, int)
{
    int (*p)(int, int) = operation(symbol);
    return p;
}
