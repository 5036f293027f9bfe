/* parser options: -md */
/* A pointer to function that a call returns, kept in a temporary while the caller goes on
   reading banked data: the value is a two-byte code address, and keeping it leaves the
   parameter and the locals beside the temporary as they were, whether the characters come
   from a string literal, a static array or a local array, and whether the value is called
   at once, stored first, or compared with zero. */
int add(int a, int b) { return a + b; }
int sub(int a, int b) { return a - b; }
int mul(int a, int b) { return a * b; }
long twice(long v, char k) { return v * 2 + k; }

int (*operation(char symbol))(int, int)
{
    switch (symbol) {
    case '+': return add;
    case '-': return sub;
    case '*': return mul;
    }
    return 0;
}

int evaluate(const char *text)
{
    int value = text[0] - '0';
    int i;
    for (i = 1; text[i] != '\0' && text[i + 1] != '\0'; i += 2) {
        int (*step)(int, int);
        step = operation(text[i]);
        if (step == 0) return -1;
        value = step(value, text[i + 1] - '0');
    }
    return value;
}

int first_then(char *text, int k)
{
    int (*f)(int, int) = operation(text[1]);
    return f(text[0] - '0', k);
}

static char program[] = "9-2*3";

int main()
{
    char local[6];
    if (evaluate("7+3*2-4") != 16) return 1;
    if (evaluate(program) != 21) return 2;
    local[0] = '8'; local[1] = '*'; local[2] = '2'; local[3] = '+'; local[4] = '1'; local[5] = '\0';
    if (evaluate(local) != 17) return 3;
    if (evaluate("5/2") != -1) return 4;
    if (first_then(program, 4) != 5) return 5;
    if (first_then("3+", 4) != 7) return 6;
    if (twice(5L, 1) != 11L) return 7;
    return 0;
}
