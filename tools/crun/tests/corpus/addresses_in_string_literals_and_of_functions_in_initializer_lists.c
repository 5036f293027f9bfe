/* A string literal plus a constant, an element of one taken by '&', and a function's address
   written with '&' are address constants inside initializer lists too: elements of arrays of
   pointers, members of structures and of arrays of them, at file level and static in a block. */
int f(void)
{
    return 3;
}

int g(void)
{
    return 4;
}

const char *tab[4] = { "abc" + 1, &"hello"[2], "xyz", "ab" "cd" + 3 };
int (*fps[3])(void) = { &f, g, & g };

struct entry {
    const char *name;
    int (*fn)(void);
    int n;
};

struct entry one = { "defg" + 2, &f, 5 };
struct entry two[2] = { { &"qrs"[1], &g, 6 }, { "tu" + 1, f, 7 } };

int main()
{
    static const char *st[2] = { "mno" + 2, &"pq"[1] };
    static struct entry loc = { "vw" + 1, &g, 8 };
    if (tab[0][0] != 'b' || tab[0][2] != 0)
        return 1;
    if (tab[1][0] != 'l' || tab[2][0] != 'x' || tab[3][0] != 'd' || tab[3][1] != 0)
        return 2;
    if (fps[0]() != 3 || fps[1]() != 4 || fps[2]() != 4)
        return 3;
    if (one.name[0] != 'f' || one.name[2] != 0 || one.fn() != 3 || one.n != 5)
        return 4;
    if (two[0].name[0] != 'r' || two[0].fn() != 4 || two[0].n != 6)
        return 5;
    if (two[1].name[0] != 'u' || two[1].fn() != 3 || two[1].n != 7)
        return 6;
    if (st[0][0] != 'o' || st[0][1] != 0 || st[1][0] != 'q')
        return 7;
    if (loc.name[0] != 'w' || loc.fn() != 4 || loc.n != 8)
        return 8;
    return 0;
}
