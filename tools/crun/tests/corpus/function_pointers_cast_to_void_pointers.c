/* A pointer to a function returning char or long holds an address like any other: cast to a
   void pointer it keeps the function's whole address, equal to the function's own. */
char letter(void) { return 'c'; }
long big(void) { return 70000L; }

void *saved;

int main()
{
    char (*cf)(void);
    long (*lf)(void);
    void *p;
    cf = letter;
    lf = big;
    p = (void *)cf;
    saved = (void *)letter;
    if (p != saved) return 1;
    p = (void *)lf;
    saved = (void *)big;
    if (p != saved) return 2;
    if ((void *)lf == (void *)cf) return 3;
    return 0;
}
