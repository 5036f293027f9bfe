/* parser options: -b */
/* A function that returns a pointer to function pointers returns a data pointer: where data
   is banked it keeps its bank byte, and a pointer stored through it is stored whole. */
typedef int (*binop)(int, int);

int add(int a, int b) { return a + b; }
int sub(int a, int b) { return a - b; }

binop table[2];

binop *slot(int i) { return &table[i]; }

int main()
{
    *slot(1) = sub;
    if (table[1] != sub) return 1;
    *slot(0) = add;
    if ((*slot(0))(9, 4) != 13 || (*slot(1))(9, 4) != 5) return 2;
    if (slot(1) != &table[1]) return 3;
    return 0;
}
