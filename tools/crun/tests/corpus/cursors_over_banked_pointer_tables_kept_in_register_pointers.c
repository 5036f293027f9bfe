/* register cursors over tables of banked pointers: a cursor over banked string pointers steps
   them in place ((*wp)++, (*wp)--, *wp[1]++), reads and writes them whole, and moves over the
   table by three bytes; a cursor over banked handlers calls through them and stores new ones.
   The cursors are register locals and register parameters; each does what a plain local does. */
typedef banked int (*handler)(int);

banked char *words[3];
banked handler ops[3];
char w0[] = "one", w1[] = "two", w2[] = "six";

int twice(int x) { return x * 2; }
int inc(int x) { return x + 1; }
int neg(int x) { return -x; }

/* the first letters of n words, each word then starting one letter on */
int consume(register banked char * banked *wp, register int n)
{
    int s = 0;
    for (; n > 0; n--, wp++) {
        s += **wp;
        (*wp)++;
    }
    return s;
}

int run_all(register banked handler *hp, int n, int x)
{
    int s = 0;
    while (n-- > 0)
        s += (*hp++)(x);
    return s;
}

int local_handlers(void)
{
    handler loc[3];
    register handler *hp;
    loc[0] = twice;
    loc[1] = inc;
    loc[2] = neg;
    hp = loc;
    if ((*hp)(4) != 8) return 20;
    hp++;
    if ((*hp)(4) != 5 || hp[1](4) != -4) return 21;
    if ((*hp++)(1) != 2 || (*hp)(3) != -3) return 22;
    *hp = twice;
    if (loc[2](5) != 10) return 23;
    hp[-1] = neg;
    if (loc[1](5) != -5) return 24;
    return 0;
}

int main()
{
    register banked char * banked *wp = words;
    register banked handler *hp;
    words[0] = w0;
    words[1] = w1;
    words[2] = w2;
    if (consume(wp, 3) != 'o' + 't' + 's') return 1;
    if (*words[0] != 'n' || *words[2] != 'i') return 2;
    (*wp)--;
    if (**wp != 'o' || *words[0] != 'o') return 3;
    if (*wp[1]++ != 'w' || *words[1] != 'o') return 4;
    if (*--wp[1] != 'w') return 5;
    if (wp[2][1] != 'x') return 6;
    wp++;
    if (*(*wp)++ != 'w' || **wp != 'o') return 7;
    *wp = w0;
    if (words[1] != w0 || *words[0] != 'o') return 8;
    wp[1] = w1;
    if (*words[2] != 't') return 9;
    if (**wp++ != 'o' || **wp != 't') return 10;

    ops[0] = twice;
    ops[1] = inc;
    ops[2] = neg;
    hp = ops;
    if (run_all(hp, 3, 5) != 10 + 6 - 5) return 11;
    hp += 2;
    if ((*hp)(7) != -7 || hp[-1](7) != 8) return 12;
    hp[-2] = inc;
    if (ops[0](1) != 2 || ops[1](1) != 2) return 13;
    return local_handlers();
}
