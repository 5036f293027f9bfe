/* a reverse Polish calculator: the operators are found in a constant table of records holding
   the symbol, a constant table of function pointers gives the operation, and the stack is kept
   in a bank and reached through a banked cursor passed to each operation */
typedef banked long *slot;

long add(long a, long b) { return a + b; }
long sub(long a, long b) { return a - b; }
long mul(long a, long b) { return a * b; }
long quo(long a, long b) { return b ? a / b : 0; }
long rem(long a, long b) { return b ? a % b : 0; }
long big(long a, long b) { return a > b ? a : b; }

long (*const operations[6])(long, long) = { add, sub, mul, quo, rem, big };

struct op {
    char symbol;
    unsigned char index;
};

const struct op symbols[] = {
    { '+', 0 }, { '-', 1 }, { '*', 2 }, { '/', 3 }, { '%', 4 }, { '^', 5 }
};
const int nsymbols = sizeof symbols / sizeof symbols[0];

banked long stack[8];
int errors;

long (*find(char c))(long, long)
{
    const struct op *o;
    for (o = symbols; o < symbols + nsymbols; o++)
        if (o->symbol == c) return operations[o->index];
    return 0;
}

slot apply(slot top, long (*f)(long, long))
{
    if (top - stack < 2) {
        errors++;
        return top;
    }
    top[-2] = (*f)(top[-2], top[-1]);
    return top - 1;
}

long run(const char *s)
{
    slot top = stack;
    long (*f)(long, long);
    long v;
    while (*s) {
        if (*s >= '0' && *s <= '9') {
            v = 0;
            while (*s >= '0' && *s <= '9') v = v * 10 + (*s++ - '0');
            *top++ = v;
            continue;
        }
        f = find(*s);
        if (f) top = apply(top, f);
        s++;
    }
    return top > stack ? top[-1] : -1;
}

int main()
{
    long (*const *table)(long, long) = operations;

    if (find('*') != mul || find('^') != operations[5] || find('x') != 0) return 1;
    if (table[1](9L, 4L) != 5L || (*table[3])(100L, 7L) != 14L) return 2;
    if (operations[4](100L, 7L) != 2L) return 3;

    if (run("3 4 +") != 7L) return 4;
    if (run("5 1 2 + 4 * + 3 -") != 14L) return 5;
    if (run("70000 3 *") != 210000L) return 6;
    if (run("100 7 % 40 ^ 2 /") != 20L) return 7;
    if (run("12 0 /") != 0L || errors != 0) return 8;
    if (run("4 +") != 4L || errors != 1) return 9;
    if (stack[0] != 4L) return 10;
    return 0;
}
