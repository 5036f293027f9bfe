/* parser options: -b */
/* String literals stored in three-byte pointers (file-level, local, members) carry the bank
   byte of common memory, whatever an earlier pointer left in the accumulator's bank byte */
struct rec {
    int k;
    const char *name;
};
struct rec r, rs[2];
const char *gp;
union {
    long l;
    const char *p;
} u;

int main()
{
    const char *q, *lp;
    struct rec *rp = &rs[1];
    int i = 1;

    u.l = 0x7F7F7F7FL;
    q = u.p;
    gp = q;
    lp = "Ma";
    if (lp[1] != 'a')
        return 1;
    gp = q;
    r.name = "Nb";
    if (r.name[1] != 'b')
        return 2;
    gp = q;
    rp->name = "Oc";
    if (rs[1].name[1] != 'c')
        return 3;
    gp = q;
    rs[i].name = (const char *)"Pd";
    if (rp->name[1] != 'd')
        return 4;
    gp = q;
    gp = "Qe";
    if (gp[1] != 'e')
        return 5;
    return 0;
}
