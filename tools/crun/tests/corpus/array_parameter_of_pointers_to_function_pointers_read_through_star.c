/* An array parameter of pointers to function pointers ("int (**t[])(void)") read through "*":
   "*t" is the first pointer to function pointers, read by the size of a data pointer (three
   bytes where data is banked), not as a function pointer. */
int one(void) { return 1; }
int two(void) { return 2; }

int (*fa[3])(void) = { one, two, one };
int (**ftab[3])(void);

int first(int (**t[])(void))
{
    int (**q)(void);
    q = *t;
    if (q != ftab[1]) return 10;
    return (**q)() + (**t)();
}

int main()
{
    ftab[0] = &fa[0];
    ftab[1] = &fa[1];
    ftab[2] = &fa[2];
    if (first(ftab + 1) != 4) return 1;
    return 0;
}
