/* a reader of nested lists such as "(1 (2 3) 4)": the cells lie in a bank and are reached
   through a type name of a banked cell pointer; the reader advances a plain cursor into the
   text through a pointer to it, and walks, sums, measures, reverses and prints the lists
   back into a buffer through a pointer to the buffer's cursor. */
struct cell {
    int atom;
    int value;
    banked struct cell *car;
    banked struct cell *cdr;
};

typedef banked struct cell *cref;

banked struct cell cells[24];
int cells_used;
char printed[40];

cref cons(cref car, cref cdr)
{
    cref c = &cells[cells_used++];
    c->atom = 0;
    c->car = car;
    c->cdr = cdr;
    return c;
}

cref number(int v)
{
    cref c = &cells[cells_used++];
    c->atom = 1;
    c->value = v;
    c->car = c->cdr = 0;
    return c;
}

void skip(const char **pp)
{
    while (**pp == ' ') ++*pp;
}

cref read_item(const char **pp);

/* the items up to ')' as a list, built through a banked pointer to its last link */
cref read_list(const char **pp)
{
    cref head = 0;
    cref banked *tail = &head;
    skip(pp);
    while (**pp != ')') {
        *tail = cons(read_item(pp), 0);
        tail = &(*tail)->cdr;
        skip(pp);
    }
    ++*pp;
    return head;
}

cref read_item(const char **pp)
{
    int v = 0;
    skip(pp);
    if (**pp == '(') {
        ++*pp;
        return read_list(pp);
    }
    while (**pp >= '0' && **pp <= '9') v = v * 10 + (*(*pp)++ - '0');
    return number(v);
}

int sum(cref c)
{
    if (c == 0) return 0;
    if (c->atom) return c->value;
    return sum(c->car) + sum(c->cdr);
}

int depth(cref c)
{
    int d = 0, k;
    if (c == 0 || c->atom) return 0;
    for (; c; c = c->cdr) {
        k = depth(c->car);
        if (k > d) d = k;
    }
    return d + 1;
}

cref reverse(cref c)
{
    cref done = 0, next;
    while (c) {
        next = c->cdr;
        c->cdr = done;
        done = c;
        c = next;
    }
    return done;
}

void print(cref c, char **at)
{
    if (c && c->atom) {
        if (c->value >= 10) *(*at)++ = (char)('0' + c->value / 10);
        *(*at)++ = (char)('0' + c->value % 10);
        return;
    }
    *(*at)++ = '(';
    for (; c; c = c->cdr) {
        print(c->car, at);
        if (c->cdr) *(*at)++ = ' ';
    }
    *(*at)++ = ')';
}

int same(const char *a, const char *b)
{
    while (*a && *a == *b) {
        a++;
        b++;
    }
    return *a == *b;
}

int main()
{
    const char *text = "(1 (2 3) (4 (12)) 5)";
    const char *at = text;
    char *out = printed;
    cref list, inner;
    list = read_item(&at);
    if (*at != 0 || at - text != 20) return 1;
    if (sum(list) != 27 || depth(list) != 3 || cells_used != 15) return 2;
    print(list, &out);
    *out = 0;
    if (!same(printed, "(1 (2 3) (4 (12)) 5)")) return 3;
    inner = list->cdr->car;
    if (inner->atom || inner->car->value != 2 || sum(inner) != 5) return 4;
    list = reverse(list);
    out = printed;
    print(list, &out);
    *out = 0;
    if (!same(printed, "(5 (4 (12)) (2 3) 1)") || list->cdr->cdr->car != inner) return 5;
    at = "()";
    if (read_item(&at) != 0 || depth(0) != 0) return 6;
    return 0;
}
