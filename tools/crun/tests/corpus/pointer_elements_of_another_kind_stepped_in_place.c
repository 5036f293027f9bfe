/* pointers of one kind reached through a pointer of another kind and stepped in place: a
   "banked char **" over a table of plain pointers, a "near char **" over a table of the
   model's pointers (three bytes where data is banked). Each element is read and written by
   its own size and moves by the size of what it points to; its neighbours stay. The tables
   are local: they lie on the stack, in common memory, which every kind can reach. */
char s[8] = "abcdefg";

int through_banked(void)
{
    char *tab[2];
    banked char **pp;
    char c;
    char *q;
    tab[0] = s;
    tab[1] = s + 3;
    pp = tab;
    (*pp)++;
    if (tab[0] != s + 1 || tab[1] != s + 3) return 1;
    pp[1]++;
    if (tab[1] != s + 4 || tab[0] != s + 1) return 2;
    ++pp[1];
    if (tab[1] != s + 5 || tab[0] != s + 1) return 3;
    pp[1] += 2;
    if (tab[1] != s + 7 || tab[0] != s + 1) return 4;
    c = *(*pp)++;
    if (c != 'b' || tab[0] != s + 2 || tab[1] != s + 7) return 5;
    pp[1]--;
    --pp[1];
    pp[1] -= 1;
    if (tab[1] != s + 4 || tab[0] != s + 2) return 6;
    c = *pp[1]++;
    if (c != 'e' || tab[1] != s + 5) return 7;
    c = *++pp[1];
    if (c != 'g' || tab[1] != s + 6) return 8;
    q = (*pp)++;
    if (q != s + 2 || tab[0] != s + 3) return 9;
    q = ++*pp;
    if (q != s + 4 || tab[0] != s + 4) return 10;
    c = *++*pp;
    if (c != 'f' || tab[0] != s + 5) return 11;
    q = pp[1]++;
    if (q != s + 6 || tab[1] != s + 7) return 12;
    q = --pp[1];
    if (q != s + 6 || tab[1] != s + 6) return 13;
    c = *(*pp)--;
    if (c != 'f' || tab[0] != s + 4 || tab[1] != s + 6) return 14;
    return 0;
}

int through_near(void)
{
    char *tab[2];
    near char **np;
    char c;
    char *q;
    tab[0] = s;
    tab[1] = s + 3;
    np = tab;
    (*np)++;
    if (tab[0] != s + 1 || tab[1] != s + 3) return 21;
    np[1]++;
    if (tab[1] != s + 4 || tab[0] != s + 1) return 22;
    ++np[1];
    if (tab[1] != s + 5 || tab[0] != s + 1) return 23;
    np[1] += 2;
    if (tab[1] != s + 7 || tab[0] != s + 1) return 24;
    c = *(*np)++;
    if (c != 'b' || tab[0] != s + 2 || tab[1] != s + 7) return 25;
    np[1]--;
    --np[1];
    np[1] -= 1;
    if (tab[1] != s + 4 || tab[0] != s + 2) return 26;
    c = *np[1]++;
    if (c != 'e' || tab[1] != s + 5) return 27;
    c = *++np[1];
    if (c != 'g' || tab[1] != s + 6) return 28;
    q = (*np)++;
    if (q != s + 2 || tab[0] != s + 3) return 29;
    q = ++*np;
    if (q != s + 4 || tab[0] != s + 4) return 30;
    c = *++*np;
    if (c != 'f' || tab[0] != s + 5) return 31;
    q = np[1]++;
    if (q != s + 6 || tab[1] != s + 7) return 32;
    q = --np[1];
    if (q != s + 6 || tab[1] != s + 6) return 33;
    c = *(*np)--;
    if (c != 'f' || tab[0] != s + 4 || tab[1] != s + 6) return 34;
    return 0;
}

/* a table of near pointers among the model's data, its elements stepped */
near char ns[4] = "xyz";
near char *ntab[2];

int near_elements(void)
{
    char c;
    ntab[0] = ns;
    ntab[1] = ns + 1;
    ntab[1]++;
    if (ntab[1] != ns + 2 || ntab[0] != ns) return 41;
    ++ntab[1];
    ntab[1] -= 2;
    if (ntab[1] != ns + 1 || ntab[0] != ns) return 42;
    c = *ntab[1]++;
    if (c != 'y' || ntab[1] != ns + 2) return 43;
    c = *++ntab[0];
    if (c != 'y' || ntab[0] != ns + 1) return 44;
    return 0;
}

int main()
{
    int r;
    r = through_banked();
    if (r != 0) return r;
    r = through_near();
    if (r != 0) return r;
    return near_elements();
}
