/* the kind word of a pointer to pointers names its own level only: the pointers it points to
   keep the model's plain kind, so indexing steps over them, reads and writes them by their
   own size, and sizeof gives their size. The table "near char **" walks is a local one: it
   lies on the stack, in common memory, under every model (a table of static storage lies in
   a bank where data is banked, and a two-byte pointer cannot hold its bank). */
char a = 'a', b = 'b', c = 'c';
char *tab[3];

int walk_near(void)
{
    char *ltab[3];
    near char **np;
    char *q;
    ltab[0] = &a;
    ltab[1] = &b;
    ltab[2] = &c;
    np = ltab;
    if (sizeof(*np) != sizeof(char *)) return 7;
    if (*np[1] != 'b' || *np[2] != 'c') return 8;
    np += 2;
    if (**np != 'c') return 9;
    q = np[-1];
    if (*q != 'b') return 10;
    np[-2] = &c;
    if (ltab[0] != &c || ltab[1] != &b) return 11;
    *np = &a;
    if (ltab[2] != &a || ltab[1] != &b) return 12;
    return 0;
}

int main()
{
    banked char **pp;
    char *q;
    tab[0] = &a;
    tab[1] = &b;
    tab[2] = &c;
    pp = tab;
    if (sizeof(*pp) != sizeof(char *)) return 1;
    if (sizeof(pp[1]) != sizeof(tab[1])) return 2;
    if (**pp != 'a') return 3;
    if (*pp[1] != 'b' || *pp[2] != 'c') return 4;
    q = pp[2];
    if (q != &c) return 5;
    pp++;
    if (**pp != 'b') return 6;
    pp[1] = &a;
    if (tab[2] != &a || tab[1] != &b) return 13;
    *pp = &c;
    if (tab[1] != &c || tab[0] != &a || tab[2] != &a) return 14;
    return walk_near();
}
