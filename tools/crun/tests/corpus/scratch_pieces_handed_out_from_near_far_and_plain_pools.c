/* a scratch allocator with three pools: a small one in page zero's reach (near), a large one in
   a bank (far) and a plain one; each hands out pieces as pointers of its own kind, described by
   a constant table of the pools' names and sizes; pieces are kept in a structure, filled through
   the pointers, compared with the pools' bounds and given back */
struct pool_info {
    const char *name;
    int size;
};

const struct pool_info pool_infos[3] = {
    { "near", 12 }, { "far", 40 }, { "plain", 20 }
};

near char near_pool[12];
far char far_pool[40];
char plain_pool[20];

typedef far char *far_piece;

struct pools {
    int near_used, far_used, plain_used;
};

struct pieces {
    near char *n;
    far char *f;
    char *p;
};

near char *take_near(struct pools *ps, int size)
{
    near char *r;
    if (ps->near_used + size > pool_infos[0].size) return 0;
    r = near_pool + ps->near_used;
    ps->near_used += size;
    return r;
}

far_piece take_far(struct pools *ps, int size)
{
    far_piece r;
    if (ps->far_used + size > pool_infos[1].size) return 0;
    r = &far_pool[ps->far_used];
    ps->far_used += size;
    return r;
}

char *take_plain(struct pools *ps, int size)
{
    char *r = plain_pool + ps->plain_used;
    if (ps->plain_used + size > pool_infos[2].size) return 0;
    ps->plain_used += size;
    return r;
}

void fill_far(far char *to, const char *from)
{
    while ((*to++ = *from++) != 0)
        ;
}

int in_far_pool(far char *p)
{
    return p >= far_pool && p < far_pool + sizeof far_pool;
}

int near_sum(near char *p, int n)
{
    int s = 0;
    while (n--) s += *p++;
    return s;
}

const char *largest_pool(void)
{
    const struct pool_info *best = &pool_infos[0];
    const struct pool_info *i;
    for (i = pool_infos + 1; i < pool_infos + 3; i++)
        if (i->size > best->size) best = i;
    return best->name;
}

int main()
{
    struct pools ps = { 0, 0, 0 };
    struct pieces a, b;
    int i;

    a.n = take_near(&ps, 8);
    a.f = take_far(&ps, 16);
    a.p = take_plain(&ps, 10);
    if (a.n != near_pool || a.f != far_pool || a.p != plain_pool) return 1;
    b.n = take_near(&ps, 8);
    if (b.n != 0 || ps.near_used != 8) return 2;
    b.n = take_near(&ps, 4);
    b.f = take_far(&ps, 20);
    b.p = take_plain(&ps, 10);
    if (b.n - a.n != 8 || b.f != &far_pool[16] || b.p != plain_pool + 10) return 3;
    if (take_far(&ps, 5) != 0 || take_plain(&ps, 1) != 0) return 4;

    for (i = 0; i < 8; i++) a.n[i] = (char)(i + 1);
    b.n[0] = 100;
    if (near_sum(a.n, 12) != 36 + 100) return 5;
    fill_far(a.f, "first");
    fill_far(b.f, pool_infos[1].name);
    if (far_pool[2] != 'r' || far_pool[17] != 'a' || b.f[3] != 0) return 6;
    if (!in_far_pool(b.f + 19) || in_far_pool(b.f + 24)) return 7;
    a.p[0] = far_pool[0];
    b.p[9] = *b.f;
    if (plain_pool[0] != 'f' || plain_pool[19] != 'f') return 8;
    if (largest_pool()[0] != 'f' || largest_pool() != pool_infos[1].name) return 9;
    if (a.f == b.f || a.n == b.n || !(a.p < b.p)) return 10;
    return 0;
}
