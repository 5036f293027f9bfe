/* parser options: -ml */
/* A pointer to a function returning char holds an address in three bytes under banked code,
   and so does a data pointer beside it (-ml): cast to a data pointer it keeps the function's
   address, not a char made from its low byte. */
char letter(void) { return 'c'; }
char other(void) { return 'd'; }

void *saved;

int main()
{
    char (*cf)(void);
    void *p;
    cf = letter;
    p = (void *)cf;
    saved = (void *)letter;
    if (p != saved) return 1;
    cf = other;
    if ((void *)cf != (void *)other) return 2;
    if ((*cf)() != 'd') return 3;
    return 0;
}
