/* A member may point to a structure the file never defines (an opaque handle), as a pointer
   object may: it is assigned, compared and passed; only its members and size need the
   definition. */
struct never;
struct a { struct never *p; int n; struct later *q; } A;
struct never *h;
struct later { int v; };
int same(struct never *x, struct never *y) { return x == y; }
int main(void)
{
    struct later l;
    void *vp;
    A.p = 0;
    A.n = 2;
    if (A.p != 0 || A.n != 2) return 1;
    vp = &A;
    h = vp;
    A.p = h;
    if (!same(A.p, h)) return 2;
    if (A.p != h || A.n != 2) return 3;
    l.v = 7;
    A.q = &l;
    if (A.q->v != 7) return 4;
    return 0;
}
