/* A pointer to function pointers as a parameter has one kind in a prototype and in the
   definition: a call made before the definition passes it, and the parameters after it, as
   the definition reads them. */
typedef int (*getter)(void);

int one(void) { return 1; }
int two(void) { return 2; }

getter ptab[2];

int call(getter *gp, int k);
int call2(int (**gp)(void), int k);

int main(void)
{
    ptab[0] = one;
    ptab[1] = two;
    if (call(ptab, 1) != 2) return 1;
    if (call(ptab + 1, 0) != 2) return 2;
    if (call2(ptab, 0) != 1) return 3;
    return 0;
}

int call(getter *gp, int k)
{
    if (k != 0 && k != 1) return -1;
    return gp[k]();
}

int call2(int (**gp)(void), int k)
{
    if (k != 0 && k != 1) return -1;
    return (*gp[k])();
}
