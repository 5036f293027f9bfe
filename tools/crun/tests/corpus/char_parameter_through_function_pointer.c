/* A function whose first parameter is a char (it arrives in a register) called through a
   pointer declared with the parameter types: a literal, an int and a char argument are each
   converted to the char the function takes. Pointers global, local and in an array. */
int f(char c, int x) { return x + c; }
int g(char c) { int r; r = c; return r; }
int h(int a, char c) { return a * 10 + c; }

int (*fp)(char, int);
int (*ops[2])(char, int);

int main()
{
    int (*gp)(char);
    int (*hp)(int, char);
    int r, i;
    char c;
    c = 3;
    i = 259;
    fp = f;
    if ((*fp)(3, 100) != 103) return 1;
    if ((*fp)(i, 100) != 103) return 2;
    if ((*fp)(c, 100) != 103) return 3;
    if (fp(-2, 100) != 98) return 4;
    gp = g;
    if ((*gp)(-5) != -5) return 5;
    r = (*gp)(i);
    if (r != 3) return 6;
    hp = h;
    if ((*hp)(4, 7) != 47) return 7;
    if ((*hp)(4, i) != 43) return 8;
    ops[1] = f;
    if ((*ops[1])(1, 10) != 11) return 9;
    return 0;
}
