/* near pointers hold two bytes under every model; cast to a banked pointer their value is
   widened with the common bank byte, also where plain pointers have three bytes (-md, -ml,
   -b): a near pointer, a near pointer member, a near pointer stepped and a near object's
   address, cast where they are assigned, passed, chosen and compared. */
typedef banked char *bstr;

struct tag {
    near char *name;
    int n;
};

near char buf[6];
near char one;
banked char far_buf[4];

int at(banked char *p, int i)
{
    return p[i];
}

int plain_at(char *p, int i)
{
    return p[i];
}

bstr skip(bstr p)
{
    return p + 1;
}

int main()
{
    near char *np = buf;
    struct tag t;
    banked char *bp;
    char *cp;
    buf[0] = 'a';
    buf[1] = 'b';
    buf[2] = 'c';
    buf[3] = 0;
    one = 'z';
    far_buf[0] = 'f';
    t.name = buf + 1;
    if (at((banked char *)(np + 1), 1) != 'c') return 1;
    if (at((banked char *)t.name, 0) != 'b' || at((bstr)np, 2) != 'c') return 2;
    bp = (banked char *)np;
    if (bp != buf || bp[2] != 'c') return 3;
    bp[3] = '!';
    if (buf[3] != '!') return 4;
    cp = (char *)np;
    if (cp[1] != 'b' || plain_at((char *)np, 2) != 'c') return 5;
    bp = np == buf ? (banked char *)np : far_buf;
    if (*bp != 'a') return 6;
    bp = np != buf ? (banked char *)np : far_buf;
    if (*bp != 'f') return 7;
    bp = (banked char *)&one;
    if (*bp != 'z' || at((banked char *)&one, 0) != 'z') return 8;
    np++;
    if (((banked char *)np)[0] != 'b' || (banked char *)np != skip((bstr)buf)) return 9;
    if (*skip((bstr)t.name) != 'c') return 10;
    return 0;
}
