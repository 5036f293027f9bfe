/* a cache picks where a record's bytes come from: a banked copy, a common buffer or a
   near scratch line, chosen with ?: and checked with compares between the kinds. */
typedef banked char *bstr;

banked char cached[3][8];
char fresh[8] = "fresh";
near char scratch[8];
char *fallback = "none";
int hits;

bstr slot_for(int i)
{
    return i >= 0 && i < 3 ? cached[i] : 0;
}

/* An index outside 0 to 2 gives a null slot, so fresh is chosen even with use_cache set; either
   arm is returned as a banked pointer. */
bstr source(int i, int use_cache)
{
    banked char *c = slot_for(i);
    return use_cache && c ? c : fresh;
}

int first(banked char *p) { return p ? *p : -1; }

/* The bound 24 is all of cached, three rows of 8 bytes, so a pointer into any row gives 2. */
int where(banked char *p)
{
    if (p == fresh) return 1;
    if (p >= cached[0] && p < cached[0] + 24) return 2;
    if (p == 0) return 0;
    return 3;
}

char *common_text(int which)
{
    return which ? fresh : fallback;
}

int main()
{
    banked char *p;
    char *q;
    near char *n;
    int i;

    cached[1][0] = 'c';
    cached[1][1] = 0;
    p = source(1, 1);
    if (p != cached[1] || first(p) != 'c' || where(p) != 2) return 1;
    p = source(1, 0);
    if (p != fresh || where(p) != 1 || first(p) != 'f') return 2;
    p = source(7, 1);
    if (where(p) != 1) return 3;
    p = slot_for(5);
    if (p != 0 || where(p) != 0 || first(p) != -1) return 4;
    /* Each pass adds a different amount, so the total shows which compare matched: fresh adds 100,
       cached[1] adds 1 and fresh + 2 adds 10, making 111. */
    for (i = 0; i < 3; i++) {
        p = i == 1 ? cached[i] : fresh + i;
        if (p == fresh + 2) hits += 10;
        else if (p == cached[1]) hits += 1;
        else if (p == &fresh[0]) hits += 100;
    }
    if (hits != 111) return 5;
    q = common_text(hits > 0);
    if (q != fresh || *q != 'f') return 6;
    q = hits < 0 ? fresh : fallback;
    if (q[1] != 'o') return 7;
    scratch[0] = 's';
    n = hits ? scratch : scratch + 1;
    if (n != scratch || *n != 's') return 8;
    /* The compare holds, so n moves on two chars and the difference from scratch is 2. */
    n = n == scratch ? n + 2 : n;
    if (n - scratch != 2) return 9;
    p = hits ? cached[2] : fresh;
    if (p == fresh || p != &cached[2][0]) return 10;
    return 0;
}
