/* &*E is E (C's rule): &*p and &(*p) are the pointer p, &*a the array's first element, &**pp
   the pointer pp points to; the object is neither read nor written (found by crandom). */
struct st { char c; int i; long l; };
struct st gs;
int ia[3];
char ca[4];
int *p, *q;
int **pp;
int main()
{
    int *lp;
    char *cp;
    struct st *sp;
    long *lq;
    ia[1] = 7;
    p = &ia[1];
    q = &*p;
    if (q != &ia[1]) return 1;
    q = &(*p);
    if (q != &ia[1]) return 2;
    lp = &(*q);
    if (lp != &ia[1]) return 3;
    lp = &*(p + 1);
    if (lp != &ia[2]) return 4;
    if (*&*lp != ia[2]) return 5;
    cp = &*ca;
    if (cp != &ca[0]) return 6;
    cp = &*(ca + 3);
    if (cp != &ca[3]) return 7;
    pp = &p;
    lp = &**pp;
    if (lp != &ia[1]) return 8;
    if (*&**pp != 7) return 9;
    sp = &gs;
    gs.l = 70000L;
    lq = &(*sp).l;
    if (*lq != 70000L) return 10;
    if ((&*sp)->l != 70000L) return 11;
    if (&*sp != &gs) return 12;
    *&*p = 9;
    if (ia[1] != 9) return 13;
    return 0;
}
