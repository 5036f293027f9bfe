/* A parameter that points to a function returning a banked pointer type name ("bstr
   (*f)(int)"), in a definition and in a prototype before it, is the model's code pointer whose
   call returns the banked pointer whole, as an object of that type does; so is one written out
   with the word behind the result's star ("char * banked (*f)(int)"). */
typedef banked char *bstr;

banked char text[6];

bstr at(int i) { return text + i; }
bstr last(int i) { return text + 5 - i; }

int use(bstr (*f)(int)) { bstr w = f(1); return *w; }
int put(bstr (*f)(int), int i, char v);
int both(int k, char * banked (*f)(int), bstr (*g)(int)) { return *f(k) - *g(k); }

int main()
{
    char * banked (*h)(int);
    int i;
    for (i = 0; i < 6; i++) text[i] = (char)('a' + i);
    if (use(at) != 'b') return 1;
    if (use(last) != 'e') return 2;
    if (both(2, at, last) != 'c' - 'd') return 3;
    if (put(at, 3, 'X') != 'X' || text[3] != 'X') return 4;
    if (put(last, 0, 'Y') != 'Y' || text[5] != 'Y') return 5;
    h = last;
    if (*h(4) != 'b') return 6;
    return 0;
}

int put(bstr (*f)(int), int i, char v)
{
    bstr w;
    w = f(i);
    *w = v;
    return text[i == 0 ? 5 : i];
}
