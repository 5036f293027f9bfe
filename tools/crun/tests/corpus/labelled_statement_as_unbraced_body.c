/* a labelled statement as the unbraced body of if, else, while, for and do is that body. */
int run(int a, int jump)
{
    int x, y, n, i;
    x = 0;
    y = 0;
    if (jump) goto inside;
    /* The jump lands past the test of a: run(0, 1) still sets x to 1, goes on to y = 2 and returns
       10. */
    if (a) inside: x = 1;
    y = 2;
    if (jump) {
        if (x == 1 && y == 2) return 10;
        return 11;
    }
    if (a && x != 1) return 1;
    if (!a && x != 0) return 2;
    if (y != 2) return 3;

    x = 0;
    if (a) x = 5; else other: x = 6;
    if (a && x != 5) return 4;
    if (!a && x != 6) return 5;

    n = 0;
    i = 0;
    while (i < 3) counted: i++, n += 2;
    if (i != 3 || n != 6) return 6;

    n = 0;
    for (i = 0; i < 4; i++) step: n++;
    if (n != 4) return 7;

    n = 0;
    i = 0;
    do again: n += 3; while (++i < 2);
    if (n != 6) return 8;

    x = 0;
    /* The body is the null statement alone, so x = 7 below runs whatever a is. */
    if (a) empty: ;
    x = 7;
    if (x != 7) return 9;

    x = 0;
    y = 0;
    if (a) block: { x = 1; y = 1; }
    if (a && (x != 1 || y != 1)) return 12;
    if (!a && (x != 0 || y != 0)) return 13;

    x = 0;
    /* The first else pairs with the inner if and the second with the outer one: a of 1 gives 3, a
       of 0 gives 9. */
    if (a) if (a) twice: first: x = 3; else x = 4; else x = 9;
    if (a && x != 3) return 14;
    if (!a && x != 9) return 15;
    return 0;
}

int main()
{
    int r;
    r = run(1, 0);
    if (r != 0) return r;
    r = run(0, 0);
    if (r != 0) return 20 + r;
    if (run(0, 1) != 10) return 40;
    return 0;
}
