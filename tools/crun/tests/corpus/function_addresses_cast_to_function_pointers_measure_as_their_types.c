/* A function's address cast to a pointer to function measures as the pointer its type names,
   a banked one or the plain one, a null cast so too, and calls through it reach the function. */
typedef banked int (*bstep)(int);
typedef int (*step)(int);
int inc(int v) { return v + 1; }
int twice(int v) { return v * 2; }
int apply(bstep f, int v) { return f(v); }
int main(void)
{
    step s = (step)twice;
    bstep table[2];
    if (sizeof((bstep)inc) != sizeof(bstep)) return 1;
    if (sizeof((bstep)0) != sizeof(bstep)) return 2;
    if (sizeof((step)0) != sizeof(step)) return 3;
    if (sizeof((step)inc) != sizeof(step)) return 4;
    if (sizeof((step)inc) != sizeof(s)) return 5;
    if (sizeof(table) != 2 * sizeof((bstep)twice)) return 6;
    table[0] = (bstep)inc;
    table[1] = (bstep)twice;
    if (apply((bstep)inc, 4) != 5) return 7;
    if (((step)twice)(5) != 10) return 8;
    if (table[1](table[0](6)) != 14) return 9;
    if (s(7) != 14) return 10;
    return 0;
}
