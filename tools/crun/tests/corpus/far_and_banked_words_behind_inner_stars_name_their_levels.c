/* A kind word behind a star names the pointers that star makes: "char * far *p" points to
   banked pointers as "char * banked *p" does, and "char ** banked *p" to banked pointers to
   plain ones, in an object, a local, a member, a parameter and a typedef. */
typedef char * far *flist;
typedef char ** banked *blist3;

char c1[6];
char *plain[2];
char * far *gp;
char ** banked *gq;

struct holder {
    char * far *pp;
    int k;
    char ** far *qq;
    int j;
};
struct holder hs;

int second(char * far *q, int i);
int third(char ** banked *q, int i);

int main(void)
{
    char * far fars[3];
    char ** banked mids[2];
    char * far *lp;
    char ** banked *lq;
    flist tp;
    blist3 tq;
    c1[1] = 11;
    c1[4] = 44;
    fars[1] = c1 + 1;
    fars[2] = c1 + 4;
    plain[0] = c1;
    plain[1] = c1 + 4;
    mids[1] = plain;
    gp = fars;
    if (*gp[2] != 44) return 1;
    if (sizeof(*gp) != sizeof(char * far)) return 2;
    lp = fars;
    if (*lp[1] != 11 || *lp[2] != 44) return 3;
    hs.k = 5;
    hs.pp = fars;
    if (hs.k != 5) return 4;
    if (*hs.pp[1] != 11) return 5;
    tp = fars;
    tp[2] = c1 + 1;
    if (fars[2] != c1 + 1) return 6;
    fars[2] = c1 + 4;
    if (second(fars, 2) != 44) return 7;
    gq = mids;
    if (gq[1][1][0] != 44) return 8;
    if (sizeof(*gq) != sizeof(char ** banked)) return 9;
    if (sizeof(**gq) != sizeof(char *)) return 10;
    lq = mids;
    lq[1][0] = c1 + 1;
    if (*plain[0] != 11) return 11;
    hs.j = 7;
    hs.qq = mids;
    if (hs.j != 7 || *hs.qq[1][1] != 44) return 12;
    tq = mids;
    if (*tq[1][1] != 44) return 13;
    if (third(mids, 1) != 44) return 14;
    return 0;
}

int second(char * far *q, int i)
{
    return *q[i];
}

int third(char ** banked *q, int i)
{
    return *q[1][i];
}
