/* a phrase book: each language's phrases lie in a bank and its table of banked pointers to
   them lies in a bank too, reached through a banked pointer over banked pointers; the user's
   own phrases lie in common memory, listed in a table of plain pointers reached through a
   banked pointer to plain pointers. Lookups hand back pointers of each kind: a near scratch
   line, a plain phrase, a banked phrase and a slot of a language's table. */
typedef banked char *bstr;
typedef banked bstr *bslot;
typedef near char *nstr;

banked char english[40];
banked char german[40];
bstr en_tab[4];
bstr de_tab[4];
char own_text[24];
char *own_tab[3];
near char scratch[16];

/* copies the phrases into the pool and lists them, with a null pointer at the end */
void fill(banked char *pool, bslot tab, const char *words)
{
    int n = 0;
    tab[n++] = pool;
    for (;; words++) {
        *pool++ = *words == '|' ? 0 : *words;
        if (*words == 0) break;
        if (*words == '|') tab[n++] = pool;
    }
    tab[n] = 0;
}

bslot language(int k)
{
    return k ? de_tab : en_tab;
}

bstr phrase(int k, int i)
{
    return language(k)[i];
}

/* the own phrase i, or 0 */
char *own(banked char **tab, int i)
{
    return i < 3 ? tab[i] : 0;
}

nstr into_scratch(bstr s)
{
    nstr p = scratch;
    while ((*p++ = *s++) != 0) {
    }
    return scratch;
}

int count(banked bstr *tab)
{
    int n = 0;
    while (*tab++) n++;
    return n;
}

int same(bstr a, const char *b)
{
    while (*a && *a == *b) {
        a++;
        b++;
    }
    return *a == *b;
}

int main()
{
    bslot s;
    bstr b;
    char *c;
    nstr n;
    banked char **ot;
    int i;
    fill(english, en_tab, "hello|thanks|bye");
    fill(german, de_tab, "hallo|danke|tschuess");
    if (count(en_tab) != 3 || count(language(1)) != 3) return 1;
    if (!same(phrase(0, 1), "thanks") || !same(phrase(1, 2), "tschuess")) return 2;
    s = language(1);
    if (s != de_tab || s[0] != german || s[1] - s[0] != 6 || s[3] != 0) return 3;
    s++;
    b = *s;
    if (b != german + 6 || !same(b, "danke")) return 4;
    for (i = 0; i < 3; i++) own_tab[i] = 0;
    own_text[0] = 'o';
    own_text[1] = 'k';
    own_text[2] = 0;
    own_tab[1] = own_text;
    ot = own_tab;
    c = own(ot, 1);
    if (c != own_text || own(ot, 0) != 0 || own(ot, 5) != 0) return 5;
    /* a plain phrase and a banked one chosen and compared */
    b = c ? (bstr)c : phrase(0, 0);
    if (b != own_text || b == phrase(0, 0) || *b != 'o') return 6;
    b = own(ot, 2) ? (bstr)own(ot, 2) : phrase(0, 0);
    if (b != english || !same(b, "hello")) return 7;
    n = into_scratch(phrase(1, 0));
    if (n != scratch || n[4] != 'o' || n[5] != 0) return 8;
    n = into_scratch((bstr)own_tab[1]);
    if (n[0] != 'o' || n[2] != 0) return 9;
    return 0;
}
