/* A choice between a banked pointer and the address of an object in common memory (a constant
   table, a string) is a banked pointer: the common address goes with the common bank byte, so
   the chosen pointer reads what it points to whichever arm was taken, assigned, passed,
   returned and used to initialise. */
typedef banked const char *bcstr;
banked char bt[4];
const char table[4] = { 1, 7, 3, 4 };
bcstr bp;

bcstr pick(int c)
{
    return c ? bp : table;
}

int second(bcstr q)
{
    return q[1];
}

int main()
{
    int c;
    bcstr p;
    bt[1] = 5;
    bp = bt;
    c = 1;
    p = c ? bp : table;
    if (p[1] != 5) return 1;
    c = 0;
    p = c ? bp : table;
    if (p[1] != 7) return 2;
    p = c ? table : bp;
    if (p[1] != 5) return 3;
    c = 1;
    p = c ? table : bp;
    if (p[1] != 7) return 4;
    if (second(c ? table : bp) != 7) return 5;
    if (second(c ? bp : table) != 5) return 6;
    p = pick(0);
    if (p[1] != 7) return 7;
    p = pick(1);
    if (p[1] != 5) return 8;
    {
        bcstr q = c ? table : bp;
        if (q[3] != 4) return 9;
    }
    p = c ? "ab" : bp;
    if (p[1] != 'b') return 10;
    return 0;
}
