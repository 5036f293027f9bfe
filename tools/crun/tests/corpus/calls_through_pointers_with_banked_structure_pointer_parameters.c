/* Calls whose parameters are pointers to banked structures, where the parameter list is a
   prototype: a function declared before its definition, a pointer to function at file level,
   a local one, a structure member and a parameter. */
struct rec { int prio; long stamp; };
banked struct rec recs[4];
int by_prio(banked struct rec *a, banked struct rec *b);
int (*cmp)(banked struct rec *, banked struct rec *) = by_prio;
struct sorter { char tag; int (*order)(banked struct rec *, banked struct rec *); };

int apply(int (*f)(banked struct rec *, banked struct rec *), int i, int j)
{
    return f(&recs[i], &recs[j]);
}

int main()
{
    int (*lc)(banked struct rec *, banked struct rec *);
    struct sorter s;
    recs[1].prio = 5;
    recs[2].prio = 9;
    recs[1].stamp = 70000L;
    if (by_prio(&recs[2], &recs[1]) != 4) return 1;
    if ((*cmp)(&recs[2], &recs[1]) != 4) return 2;
    lc = by_prio;
    if (lc(&recs[1], &recs[2]) != -4) return 3;
    s.tag = 'o';
    s.order = by_prio;
    if (s.order(&recs[2], &recs[1]) != 4 || s.tag != 'o') return 4;
    if (apply(by_prio, 1, 2) != -4) return 5;
    if (recs[1].stamp != 70000L) return 6;
    return 0;
}

int by_prio(banked struct rec *a, banked struct rec *b) { return a->prio - b->prio; }
