/* A pool hands out fixed blocks carved from an arena in a bank. A freed block keeps the link
   to the next free one in its first bytes, written and read through the block's address cast
   to a banked pointer to banked pointers; the arena's cursor is bumped with +=. */
typedef banked char *block;

#define BLOCK 8

banked char arena[80];

struct pool {
    block bump;      /* next block never handed out */
    block limit;
    block free;      /* chain of returned blocks */
    int out;
};

block get(struct pool *p)
{
    block b;
    if (p->free) {
        b = p->free;
        p->free = *(banked block *)b;
    } else {
        if (p->limit - p->bump < BLOCK)
            return 0;
        b = p->bump;
        p->bump += BLOCK;
    }
    p->out++;
    return b;
}

void put(struct pool *p, block b)
{
    *(banked block *)b = p->free;
    p->free = b;
    --p->out;
}

int slot_of(block b)
{
    return (b - arena) / BLOCK;
}

int main()
{
    struct pool pl;
    block a, b, c, d;
    banked block *link;
    int k, n;

    pl.bump = arena;
    pl.limit = arena + sizeof(arena);
    pl.free = 0;
    pl.out = 0;

    if (sizeof(block) != sizeof(banked char *)) return 1;
    if (sizeof(*link) != sizeof(block)) return 2;
    if (sizeof(**link) != 1) return 3;

    a = get(&pl);
    b = get(&pl);
    c = get(&pl);
    if (a != arena || b != arena + BLOCK || c - a != 2 * BLOCK) return 4;
    for (k = 0; k < BLOCK; k++) {
        a[k] = 'a';
        b[k] = 'b';
        c[k] = 'c';
    }

    put(&pl, b);
    if (pl.free != b || pl.out != 2) return 5;
    link = (banked block *)pl.free;
    if (*link != 0) return 6;
    put(&pl, a);
    link = (banked block *)pl.free;
    if (*link != b) return 7;
    if (slot_of(*link) != 1) return 8;

    d = get(&pl);
    if (d != a) return 9;
    d = get(&pl);
    if (d != b || pl.free != 0) return 10;
    if (c[BLOCK - 1] != 'c') return 11;

    n = 0;
    while ((d = get(&pl)) != 0) {
        n++;
        d[0] = 'x';
        d[BLOCK - 1] = 'y';
    }
    if (n != 7) return 12;
    if (pl.bump != pl.limit) return 13;
    if (pl.out != 10) return 14;

    d = pl.limit;
    d -= BLOCK;
    if (slot_of(d) != 9) return 15;
    if (*d++ != 'x' || d - arena != 73) return 16;
    d += BLOCK - 2;
    if (*d != 'y' || d >= pl.limit) return 17;
    if (pl.limit - d != 1) return 18;
    return 0;
}
