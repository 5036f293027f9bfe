/* a plain pointer member keeps the kind its structure's definition gives it, wherever the
   object lies: in a banked structure, an element of a banked array of structures, or reached
   through a banked structure pointer it is stored and read as its own two-byte slot, so the
   member after it is left as it was. */
struct s { char *p; int k; };

banked struct s x;
banked struct s arr[3];
char pc[8];

int second_of(char *c) { return c[1]; }

int main()
{
    banked struct s *bp;
    char *q;
    int i;
    for (i = 0; i < 8; i++) pc[i] = i;
    x.k = 4;
    x.p = pc + 3;
    if (x.k != 4) return 1;
    *x.p = 12;
    if (pc[3] != 12) return 2;
    q = x.p;
    if (q != pc + 3) return 3;
    arr[1].k = 6;
    arr[1].p = pc + 1;
    arr[2].k = 7;
    if (arr[1].k != 6 || arr[2].k != 7) return 4;
    arr[1].p[1] = 9;
    if (pc[2] != 9) return 5;
    bp = &arr[2];
    bp->p = pc + 5;
    if (bp->k != 7) return 6;
    q = bp->p;
    if (q != pc + 5) return 7;
    if (sizeof(x.p) != sizeof(q)) return 8;
    if (second_of(x.p) != 4) return 9;
    if (second_of(bp->p) != 6) return 10;
    if (arr[2].p != pc + 5) return 11;
    return 0;
}
