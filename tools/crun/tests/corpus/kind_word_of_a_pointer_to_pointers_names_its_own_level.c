/* known fault: the kind word of a pointer to pointers is given to the pointers it points to */
/* the kind word of a pointer to pointers names its own level only: the pointers it points to
   keep the model's plain kind, so indexing steps over them and sizeof gives their size. */
char a = 'a', b = 'b', c = 'c';
char *tab[3];

int main()
{
    banked char **pp;
    near char **np;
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
    np = tab;
    if (sizeof(*np) != sizeof(char *)) return 7;
    if (*np[1] != 'b' || *np[2] != 'c') return 8;
    np += 2;
    if (**np != 'c') return 9;
    q = np[-1];
    if (*q != 'b') return 10;
    return 0;
}
