/* A function returning a level above a type name of a near or banked pointer ("nstr *f()",
   "bstr *g()") returns the model's plain pointer to those pointers, as "nstr *e;" is one. */
typedef near char *nstr;
typedef banked char *bstr;

near char zbuf[6];
nstr zslots[3];
char cbuf[6];
bstr *base;

nstr *near_slot(int i);
bstr *banked_slot(int i);

int main(void)
{
    nstr *e;
    bstr *b;
    bstr bslots[3];
    zbuf[1] = 21;
    zbuf[4] = 24;
    zslots[1] = zbuf + 1;
    zslots[2] = zbuf + 4;
    cbuf[2] = 32;
    cbuf[5] = 35;
    bslots[1] = cbuf + 2;
    bslots[2] = cbuf + 5;
    base = bslots;
    e = near_slot(1);
    if (*e[0] != 21 || *e[1] != 24) return 1;
    if (*near_slot(0)[2] != 24) return 2;
    if (sizeof(near_slot(0)) != sizeof(nstr *)) return 3;
    if (sizeof(*near_slot(0)) != sizeof(nstr)) return 4;
    *near_slot(2)[0] = 44;
    if (zbuf[4] != 44) return 5;
    b = banked_slot(1);
    if (*b[0] != 32 || *b[1] != 35) return 6;
    if (*banked_slot(0)[2] != 35) return 7;
    if (sizeof(banked_slot(0)) != sizeof(bstr *)) return 8;
    if (sizeof(*banked_slot(0)) != sizeof(bstr)) return 9;
    banked_slot(1)[1] = cbuf + 2;
    if (bslots[2] != cbuf + 2) return 10;
    return 0;
}

nstr *near_slot(int i)
{
    return &zslots[i];
}

bstr *banked_slot(int i)
{
    return base + i;
}
