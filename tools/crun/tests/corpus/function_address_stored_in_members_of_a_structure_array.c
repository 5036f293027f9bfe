/* parser options: -md */
/* the address of a function ("&twice") stored into a function-pointer member of an element of
   an array of structures (a constant and a variable index), into an element of an array of
   function pointers, and passed on, is the function's address as its name is */
struct cmd { char *name; int (*fn)(int); };
struct cmd cmds[3];
int (*table[2])(int);

int twice(int v) { return v + v; }
int thrice(int v) { return v * 3; }
int apply(int (*f)(int), int v) { return f(v); }

int main()
{
    int i = 2;
    cmds[0].fn = twice;
    cmds[1].fn = &twice;
    cmds[i].fn = &thrice;
    if (cmds[0].fn(3) != 6) return 1;
    if (cmds[1].fn(4) != 8) return 2;
    if (cmds[2].fn(5) != 15) return 3;
    table[1] = &thrice;
    i = 0;
    table[i] = &twice;
    if (table[0](7) != 14) return 4;
    if (table[1](7) != 21) return 5;
    if (apply(&thrice, 2) != 6) return 6;
    if (cmds[i + 1].fn != &twice) return 7;
    return 0;
}
