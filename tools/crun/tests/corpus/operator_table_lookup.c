/* an operator table: the handler for a character found through a table of function pointers,
   names in a two-dimensional char array, and nested conditionals */
int add(int a, int b) { return a + b; }
int sub(int a, int b) { return a - b; }
int mul(int a, int b) { return a * b; }
int dvd(int a, int b) { return b ? a / b : 0; }

char names[][6] = { "add", "sub", "mul", "div" };
int (*table[4])(int, int) = { add, sub, mul, dvd };

int op_index(char c)
{
    switch (c) {
    case '+': return 0;
    case '-': return 1;
    case '*': return 2;
    case '/': return 3;
    default: return -1;
    }
}

/* the handler through a holder of one pointer, left null for an unknown character */
struct holder {
    int (*fn)(int, int);
};

int get_op(char c, struct holder *h)
{
    int i = op_index(c);
    h->fn = i < 0 ? 0 : table[i];
    return i >= 0;
}

const char *name_of(int (*f)(int, int))
{
    int i;
    for (i = 0; i < 4; i++)
        if (table[i] == f)
            return names[i];
    return "?";
}

int sign(int v)
{
    return v > 0 ? 1 : v < 0 ? -1 : 0;
}

int apply_all(const char *ops, int acc, int v)
{
    struct holder h;
    while (*ops) {
        if (!get_op(*ops++, &h))
            return -999;
        acc = h.fn(acc, v);
    }
    return acc;
}

int main()
{
    struct holder h;
    int (*f)(int, int);
    const char *s;
    int n = 5, k = 0;

    get_op('*', &h);
    f = h.fn;
    if (f(6, 7) != 42 || (*f)(-3, 3) != -9) return 1;
    if (!get_op('/', &h) || h.fn(100, 7) != 14 || get_op('?', &h) || h.fn) return 2;
    get_op('-', &h);
    s = name_of(h.fn);
    if (s[0] != 's' || s[2] != 'b') return 3;
    get_op('/', &h);
    if (name_of(h.fn) != names[3] || name_of(0)[0] != '?') return 4;
    if (sign(-7) != -1 || sign(0) != 0 || sign(300) != 1) return 5;
    if (apply_all("+*-/", 10, 3) != 12) return 6;
    if (apply_all("+x", 1, 1) != -999) return 7;
    while (n --> 0)
        k += n;
    if (k != 10 || n != -1) return 8;
    if (sizeof names != 24 || sizeof names[1] != 6) return 9;
    return 0;
}
