/* a type name of a banked pointer with a pointer level written above it: "bstr *p" points to
   banked pointers and is itself the model's plain pointer (the kind word of the type name
   belongs to the level the type name names); another declarator of the same declaration
   ("q") is a banked pointer as the type name says. */
typedef banked char *bstr;
char s[8] = "abcdefg";

int main()
{
    bstr tab[2];
    bstr *p, q;
    char c;
    if (sizeof(*p) != sizeof(bstr)) return 1;
    if (sizeof(q) != sizeof(bstr)) return 2;
    if (sizeof(p[0]) != sizeof(tab[0])) return 3;
    if (sizeof(p) != sizeof(char **)) return 4;
    tab[0] = s;
    tab[1] = s + 3;
    p = tab;
    if (*p[1] != 'd') return 5;
    p[1]++;
    if (tab[1] != s + 4 || tab[0] != s) return 6;
    c = *(*p)++;
    if (c != 'a' || tab[0] != s + 1 || tab[1] != s + 4) return 7;
    q = p[1];
    if (*q != 'e') return 8;
    p++;
    if (**p != 'e') return 9;
    *p = s + 6;
    if (tab[1] != s + 6 || tab[0] != s + 1) return 10;
    return 0;
}
