/* the address of a member of an element of an array of structures of static storage
   ("&r[i].k", "&r[i].tab[j]", "&r2[i][j].k") is a known address of the memory it lies in:
   given to a banked pointer (assigned, passed) it carries that memory's bank byte, and the
   member is reached through it. */
typedef banked char *bstr;
typedef banked int *bint;

struct rec {
    int k;
    char tab[4];
};
struct rec r[3];
struct rec r2[2][3];

int put(bint p, int v)
{
    *p = v;
    return *p;
}

int main()
{
    int i = 1, j = 2;
    bstr bp;
    bint ip;
    bp = &r[i].tab[j];
    *bp = 'e';
    if (r[1].tab[2] != 'e') return 1;
    ip = &r[i].k;
    *ip = 79;
    if (r[1].k != 79) return 2;
    ip = &r2[i][j].k;
    *ip = 80;
    if (r2[1][2].k != 80) return 3;
    if (put(&r[j].k, 81) != 81 || r[2].k != 81) return 4;
    return 0;
}
