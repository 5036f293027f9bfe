/* The word "near" written before a type name of a near pointer with a level above it ("near
   nstr *e") names the pointer declared too: "e" is a two-byte pointer into page zero over near
   pointers, as "banked bstr *t" is a banked pointer over banked pointers; a typedef of a level
   above the type name keeps the near pointers below it. */
typedef near char *nstr;
typedef near nstr *nlink;
typedef nstr *nlist;

near char zbuf[6];
near nstr zslots[3];
near nstr *ge;
nstr near *gf;

struct holder {
    int k;
    near nstr *pp;
    int j;
};
struct holder hs;

int second(near nstr *q, int i);

int main(void)
{
    near nstr *e;
    nlink l;
    nlist m;
    zbuf[1] = 21;
    zbuf[4] = 24;
    zslots[1] = zbuf + 1;
    zslots[2] = zbuf + 4;
    e = zslots;
    if (sizeof(e) != sizeof(near char *)) return 1;
    if (sizeof(*e) != sizeof(nstr)) return 2;
    if (*e[2] != 24 || *e[1] != 21) return 3;
    ge = &zslots[1];
    if (*ge[1] != 24) return 4;
    gf = zslots;
    gf[0] = gf[2];
    if (zslots[0] != zbuf + 4) return 5;
    hs.k = 6;
    hs.j = 7;
    hs.pp = zslots;
    if (hs.k != 6 || hs.j != 7 || *hs.pp[1] != 21) return 6;
    if (sizeof(hs.pp) != sizeof(near char *)) return 7;
    l = zslots;
    *l[2] = 34;
    if (zbuf[4] != 34) return 8;
    if (sizeof(l) != sizeof(near char *)) return 9;
    m = zslots;
    if (*m[1] != 21 || sizeof(*m) != sizeof(nstr)) return 13;
    if (sizeof(m) != sizeof(char **)) return 14;
    if (second(zslots, 1) != 21) return 10;
    if (sizeof(near nstr *) != sizeof(near char *)) return 11;
    if (*((near nstr *)e)[2] != 34) return 12;
    return 0;
}

int second(near nstr *q, int i)
{
    return *q[i];
}
