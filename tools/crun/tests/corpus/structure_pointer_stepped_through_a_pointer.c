/* (*pp)++ and its kin for struct t **pp step the inner pointer by the structure's size. */
struct t { int a; long b; char c; };
struct t ta[5];
struct t *gp;
struct t **gpp;

/* Expects *pp to start at ta; it climbs to &ta[4], the last element, and ends at &ta[1], which
   main checks. */
int steps(struct t **pp)
{
    struct t *old;
    (*pp)++;
    if (*pp != &ta[1]) return 1;
    ++(*pp);
    if (*pp != &ta[2]) return 2;
    old = (*pp)++;
    if (old != &ta[2] || *pp != &ta[3]) return 3;
    old = ++(*pp);
    if (old != &ta[4] || *pp != &ta[4]) return 4;
    (*pp)--;
    if (*pp != &ta[3]) return 5;
    old = (*pp)--;
    if (old != &ta[3] || *pp != &ta[2]) return 6;
    if ((*pp)->a != 20) return 7;
    if ((++(*pp))->a != 30) return 8;
    /* The old pointer, &ta[3], is dereferenced, so 30 is read while *pp drops to &ta[2]. */
    if (((*pp)--)->a != 30) return 9;
    if (--(*pp) != &ta[1]) return 10;
    return 0;
}

int main()
{
    struct t *p;
    int i, r;
    for (i = 0; i < 5; i++) ta[i].a = 10 * i;
    p = ta;
    r = steps(&p);
    if (r != 0) return r;
    if (p != &ta[1]) return 11;
    gp = ta;
    gpp = &gp;
    (*gpp)++;
    (*gpp)++;
    if (gp != &ta[2]) return 12;
    /* The comparison sees the value before the step; gp is then &ta[3], hence 30 below. */
    if ((*gpp)++ != &ta[2]) return 13;
    if (gp->a != 30) return 14;
    return 0;
}
