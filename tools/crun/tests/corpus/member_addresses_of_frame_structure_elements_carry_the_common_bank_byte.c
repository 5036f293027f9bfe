/* the address of a member of an element of an array of structures on the frame ("&r[i].k",
   "&r[i].tab[j]", "&r2[i][j].k"), of such an element ("&r[i]") and of an element of an array
   member ("&s.tab[i]") is a whole address of common memory (the stack lies there): stored over
   a pointer whose bank byte was spoiled and passed, it carries the common bank byte, and the
   member is reached through it. */
typedef banked char *bstr;
typedef banked int *bint;
union bytes {
    bstr p;
    unsigned char b[sizeof(bstr)];
};
union bytes spoiled;

bstr spoil(void)
{
    return spoiled.p;
}

int bank_byte(bstr p)
{
    union bytes u;
    u.p = p;
    return sizeof(bstr) == 3 ? u.b[2] : 0;
}

int int_bank_byte(bint p) { return bank_byte((bstr)p); }

int put(bint p, int v)
{
    *p = v;
    return int_bank_byte(p);
}

struct rec {
    int k;
    char tab[4];
};

int main()
{
    struct rec s;
    struct rec r[3];
    struct rec r2[2][3];
    int i = 1, j = 2;
    bstr bp;
    bint ip;
    spoiled.p = &s.tab[1];
    if (sizeof(bstr) == 3) spoiled.b[2] ^= 1;
    bp = spoil();
    bp = &s.tab[i];
    *bp = 'a';
    if (bank_byte(bp) != 0 || s.tab[1] != 'a') return 1;
    bp = spoil();
    bp = &r[i].tab[j];
    *bp = 'b';
    if (bank_byte(bp) != 0 || r[1].tab[2] != 'b') return 2;
    ip = (bint)spoil();
    ip = &r[i].k;
    *ip = 77;
    if (int_bank_byte(ip) != 0 || r[1].k != 77) return 3;
    ip = &r2[i][j].k;
    *ip = 78;
    if (int_bank_byte(ip) != 0 || r2[1][2].k != 78) return 4;
    bp = spoil();
    bp = &r2[i][j].tab[i];
    *bp = 'c';
    if (bank_byte(bp) != 0 || r2[1][2].tab[1] != 'c') return 5;
    if (put(&r[j].k, 79) != 0 || r[2].k != 79) return 6;
    if (put(&r2[j - 1][i].k, 80) != 0 || r2[1][1].k != 80) return 7;
    {
        banked struct rec *rp;
        spoiled.p = (bstr)&r[0];
        if (sizeof(bstr) == 3) spoiled.b[2] ^= 1;
        rp = (banked struct rec *)spoil();
        rp = &r[i];
        if (bank_byte((bstr)rp) != 0 || rp->k != 77) return 8;
    }
    return 0;
}
