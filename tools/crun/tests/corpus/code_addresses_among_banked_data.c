/* parser options: -md */
/* Where data is banked and code is not, a function's address goes into a void pointer and back,
   into a pointer-to-function member of a structure and through it to a parameter, and a function
   returning a pointer goes into a pointer to function and into a void pointer: each keeps its
   address and is called right. */
char out[4];
int pos;

void put(char c) { out[pos++] = c; }
int twice(int x) { return 2 * x; }
char letter(void) { return 'k'; }
char *name(int n) { return n ? "yes" : "no"; }

struct ops { char id; void (*run)(char); } table[2];
void *saved[2];

void send(void (*f)(char), char c) { f(c); }

int main()
{
    int (*f)(int);
    char (*cf)(void);
    char *(*g)(int);
    struct ops *op;
    void *p;
    f = twice;
    cf = letter;
    p = (void *)f;
    saved[0] = (void *)twice;
    saved[1] = (void *)cf;
    if (p != saved[0]) return 1;
    if (((int (*)(int))p)(21) != 42) return 2;
    if (((char (*)(void))saved[1])() != 'k') return 3;
    table[1].run = put;
    op = &table[1];
    op->run('a');
    send(op->run, 'b');
    send(table[1].run, 'c');
    if (pos != 3 || out[0] != 'a' || out[1] != 'b' || out[2] != 'c') return 4;
    g = name;
    if (g(1)[0] != 'y' || g(0)[1] != 'o') return 5;
    p = (void *)name;
    if (((char *(*)(int))p)(1)[1] != 'e') return 6;
    return 0;
}
