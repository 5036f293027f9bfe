/* Pointers to function pointers set from the address of a local, a file-level and a static
   function pointer, from a local table of them and its elements (a constant and a variable
   index), from a sum with a table's name, compared with an element's address, and passed to a
   pointer-to-function-pointers parameter; a store through one changes the local table. A
   calculator picks its operation through whichever slot it is handed. */
int add(int a, int b) { return a + b; }
int sub(int a, int b) { return a - b; }
int (*ops[3])(int, int);
int (*gfp)(int, int);
static int (*sfp)(int, int);
int apply(int (**pp)(int, int), int x) { return (*pp)(x, 1); }
int main()
{
    int (**pp)(int, int);
    int (*fp)(int, int);
    int (*lops[2])(int, int);
    int i;
    ops[0] = add; ops[1] = sub; ops[2] = add;
    fp = sub; gfp = add; sfp = sub;
    lops[0] = add; lops[1] = sub;
    if (apply(&fp, 5) != 4) return 1;
    if (apply(&gfp, 5) != 6) return 2;
    if (apply(&sfp, 5) != 4) return 3;
    pp = &fp;
    if ((*pp)(5, 1) != 4) return 4;
    pp = &gfp;
    if ((*pp)(5, 1) != 6) return 5;
    pp = ops + 1;
    if ((*pp)(5, 1) != 4) return 6;
    if (pp != &ops[1]) return 7;
    i = 1;
    if (pp != &ops[i]) return 8;
    if (apply(lops, 5) != 6) return 9;
    if (apply(&lops[1], 5) != 4) return 10;
    pp = &lops[i];
    if ((*pp)(5, 1) != 4) return 11;
    if (apply(ops + 2, 5) != 6) return 12;
    pp = lops;
    pp[1] = add;
    if (lops[1](5, 1) != 6) return 13;
    return 0;
}
