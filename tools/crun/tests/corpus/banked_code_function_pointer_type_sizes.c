/* parser options: -mc */
/* sizeof of a pointer-to-function type written out, in a statement and in a constant
   expression, is the size of such a pointer object: with banked code it holds the bank byte */
typedef int (*unary)(int);
int (*held)(int);
char sizes[] = { sizeof(int (*)(int)), sizeof(unary), sizeof(int (*)(void)) };

int inc(int a) { return a + 1; }

int main()
{
    unary table[3];
    unsigned n;
    if (sizeof(int (*)(int)) != sizeof held) return 1;
    if (sizeof(void (*)(char, long)) != sizeof held) return 2;
    if (sizes[0] != sizeof held || sizes[1] != sizeof held || sizes[2] != sizeof held) return 3;
    n = sizeof table / sizeof(int (*)(int));
    if (n != 3) return 4;
    table[2] = inc;
    if (table[n - 1](4) != 5) return 5;
    return 0;
}
