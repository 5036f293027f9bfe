/* Addresses computed from banked objects keep their bank where a banked pointer takes them
   (assigned, initialised at file level and in a block); a plain pointer member of a banked
   structure, read or stepped, is a two-byte address that a plain pointer takes as it is. */
struct s { char *p; int k; };
banked struct s x;
banked int b[4];
banked int bw[2];
banked int *first = &b[2];
banked int *whole = &bw[1];
char pc[8];
int main()
{
    banked int *bp;
    banked int *bq = b + 1;
    char *q;
    bp = &b[1];
    *bp = 7;
    if (b[1] != 7) return 1;
    *first = 9;
    if (b[2] != 9) return 2;
    *whole = 11;
    if (bw[1] != 11) return 3;
    if (*bq != 7) return 4;
    x.p = pc;
    x.k = 4;
    q = x.p + 3;
    *q = 13;
    if (pc[3] != 13 || x.k != 4) return 5;
    q = x.p;
    if (q[3] != 13) return 6;
    return 0;
}
