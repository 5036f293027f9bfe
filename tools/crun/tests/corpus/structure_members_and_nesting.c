/* members of nested structures, arrays in structures, . and -> */
struct point {
    int x, y;
};
struct box {
    char tag;
    struct point lo, hi;
    long area;
    int marks[3];
};
struct box b;

long area(struct box *p)
{
    /* The cast widens the first factor before multiplying: 300 * 400 = 120000 would not fit a
       16-bit int. Only the product is widened, as each difference is still taken in int. */
    return (long)(p->hi.x - p->lo.x) * (p->hi.y - p->lo.y);
}

int main()
{
    struct box *p;
    b.tag = 'B';
    b.lo.x = 1;
    b.lo.y = 2;
    b.hi.x = 301;
    b.hi.y = 402;
    p = &b;
    p->area = area(p);
    if (b.area != 120000L) return 1;
    p->marks[2] = 9;
    if (b.marks[2] != 9) return 2;
    if (p->tag != 'B') return 3;
    if (p->hi.y - b.lo.y != 400) return 4;
    return 0;
}
