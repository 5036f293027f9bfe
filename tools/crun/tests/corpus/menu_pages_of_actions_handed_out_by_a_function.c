/* A function that returns a pointer to pointers to function pointers ("int (***page(int))(int)"):
   declared first and defined later, or only defined; its value indexed, read through "*", kept
   in an object of its type, stepped, handed to a parameter of that type and stored through. A
   menu keeps its pages of actions in a table of pointers to action tables. */
int inc(int v) { return v + 1; }
int dbl(int v) { return v * 2; }
int neg(int v) { return -v; }

int (*actions[3])(int) = { inc, dbl, neg };
int (*more[2])(int) = { neg, inc };
int (**pages[2])(int);

int (***page(int k))(int);

int (***last_page(void))(int)
{
    return &pages[1];
}

int run(int (***q)(int), int v) { return (**q[0])(v); }

int main()
{
    int (***pp)(int);
    pages[0] = actions;
    pages[1] = more;
    if ((*page(0))[1](5) != 10) return 1;
    if ((**page(0))(5) != 6) return 2;
    if (page(1)[0][1](5) != 6) return 3;
    if ((***last_page())(4) != -4) return 4;
    if (page(0)[1][0](3) != -3) return 5;
    pp = page(0);
    if (pp != &pages[0]) return 6;
    pp++;
    if (pp != last_page()) return 7;
    if (run(page(1), 8) != -8) return 8;
    *page(1) = actions;
    if (more[0](1) != -1 || (*pages[1][2])(2) != -2) return 9;
    (*page(0))[2] = dbl;
    if (actions[2](21) != 42) return 10;
    return 0;
}

int (***page(int k))(int)
{
    return &pages[k];
}
