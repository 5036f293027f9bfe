/* parser options: -b */
/* Function pointers where code lies in the banks: initialised at file level, in a table and
   a member, held by a local, passed by name and by value, returned, and called; a data pointer
   returned through one. */
int add(int a, int b) { return a + b; }
int sub(int a, int b) { return a - b; }

int (*op)(int, int) = add;
int (*table[2])(int, int) = { add, sub };
struct step { char sign; int (*fn)(int, int); } steps[2] = { { '+', add }, { '-', sub } };

int apply(int (*f)(int, int), int a, int b) { return f(a, b); }

char *next(char *s) { return s + 1; }
char word[4] = "abc";

int (*pick(int i))(int, int)
{
    if (i) return sub;
    return add;
}

int main()
{
    int (*local)(int, int);
    char *(*r)(char *) = next;

    if (op(2, 3) != 5) return 1;
    if ((*table[1])(9, 4) != 5) return 2;
    if (steps[1].fn(7, 2) != 5 || steps[0].sign != '+') return 3;
    local = sub;
    if (local(5, 3) != 2) return 4;
    if (apply(add, 1, 2) != 3) return 5;
    if (apply(local, 7, 2) != 5) return 6;
    local = pick(0);
    if (local(4, 4) != 8) return 7;
    if (pick(1)(4, 4) != 0) return 8;
    op = sub;
    if ((*op)(9, 4) != 5) return 9;
    if (op == add || op != sub) return 10;
    steps[0].fn = local;
    if (steps[0].fn(1, 1) != 2) return 11;
    if (*r(word) != 'b' || r(word + 1)[1] != 0) return 12;
    return 0;
}
