/* parser options: -md */
/* Under the large data model code stays unbanked: a function pointer member is two bytes, in
   the layout and in an initialised table alike. */
int add(int a, int b) { return a + b; }
int sub(int a, int b) { return a - b; }
int mul(int a, int b) { return a * b; }
struct op { char c; int (*fn)(int, int); int prec; };
struct op optab[3] = { { '+', add, 1 }, { '-', sub, 1 }, { '*', mul, 2 } };

int main()
{
    /* the dialect's sizes, no padding: 1 + 2 + 2 here, a three-byte code pointer where code is banked */
    if (sizeof(struct op) != 1 + sizeof(int (*)(int, int)) + 2 || sizeof(struct op) != sizeof optab[0]) return 1;
    if (optab[1].fn(9, 4) != 5) return 2;
    if (optab[2].c != '*' || optab[2].prec != 2) return 3;
    if (optab[2].fn(6, 7) != 42) return 4;
    return 0;
}
