/* A function is stored in a structure member that points to a function returning nothing, and
   called through it, through a structure pointer and through a parameter. */
char out[8];
int pos;

void put(char c)
{
    out[pos++] = c;
}

void put_upper(char c)
{
    if (c >= 'a' && c <= 'z') c = c - 32;
    out[pos++] = c;
}

void reset()
{
    pos = 0;
}

struct ops {
    char id;
    void (*run)(char);
    void (*clear)();
} o, table[2];

void send(void (*f)(char), char *s)
{
    while (*s) f(*s++);
}

int main()
{
    struct ops *op;
    o.run = put;
    o.clear = reset;
    o.run('a');
    o.run(0x162);
    if (pos != 2 || out[0] != 'a' || out[1] != 'b') return 1;
    o.clear();
    if (pos != 0) return 2;
    table[1].run = put_upper;
    op = &table[1];
    op->run('q');
    if (out[0] != 'Q') return 3;
    send(op->run, "xy");
    if (out[1] != 'X' || out[2] != 'Y' || pos != 3) return 4;
    if (o.run == op->run) return 5;
    return 0;
}
