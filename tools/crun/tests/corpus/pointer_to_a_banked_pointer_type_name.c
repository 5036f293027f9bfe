/* a type name of a banked pointer with a pointer level written above it: "bstr *p" points to
   banked pointers and is itself the model's plain pointer (the kind word of the type name
   belongs to the level the type name names); another declarator of the same declaration
   ("q") is a banked pointer as the type name says. */
typedef banked char *bstr;
char s[8] = "abcdefg";
struct holder { bstr *m; int k; };
bstr *gp;

/* the same pointer as a member and at file level (gp is set by main) */
int member_and_file_level(void)
{
    struct holder x;
    x.k = 5;
    x.m = gp;
    if (sizeof(x.m) != sizeof(char **)) return 11;
    if (sizeof(*x.m) != sizeof(bstr)) return 12;
    if (*x.m[1] != 'g' || x.k != 5) return 13;
    if (*gp[0] != 'b') return 14;
    gp[0]++;
    if (**x.m != 'c') return 15;
    return 0;
}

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
    gp = tab;
    return member_and_file_level();
}
