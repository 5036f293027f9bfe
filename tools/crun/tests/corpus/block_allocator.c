/* A block allocator over a static arena: a table of block headers walked with b++->, first
   fit with splitting, freeing with merging of free neighbours, and usage counters kept with
   compound assignments whose element is chosen by a call. */
struct block {
    int start;
    int size;
    char used;
    char owner;
};

struct block blocks[8];
/* Number of headers in use. They stay sorted by start and cover the arena without gaps; one free
   block must be set up before the first alloc. */
int nblocks;
int owner_bytes[4];
/* Counts calls of owner_of, so main can tell whether a compound assignment evaluates its index
   exactly once. */
int calls;

int owner_of(char who)
{
    calls++;
    return (int)(who - 'a');
}

int alloc(int size, char who)
{
    struct block *b, *e;
    int i;
    for (b = blocks, i = 0; i < nblocks; i++, b++) {
        if (b->used || b->size < size) continue;
        if (b->size > size && nblocks < 8) {
            /* Copies from the end downwards so that no header is overwritten before it has moved.
               This frees b[1] for the remainder of the split. */
            for (e = blocks + nblocks; e > b + 1; e--) {
                e->start = e[-1].start;
                e->size = e[-1].size;
                e->used = e[-1].used;
                e->owner = e[-1].owner;
            }
            nblocks++;
            b[1].start = b->start + size;
            /* Needs the old size of b, so b->size is cut down only afterwards. */
            b[1].size = b->size - size;
            b[1].used = 0;
            b->size = size;
        }
        b->used = 1;
        b->owner = who;
        owner_bytes[owner_of(who)] += size;
        return b->start;
    }
    return -1;
}

/* Removes header k by copying each later one down a place, in ascending order so that every source
   is still intact. */
void move_down(int k)
{
    struct block *to;
    for (to = blocks + k; to + 1 < blocks + nblocks; to++) {
        to->start = to[1].start;
        to->size = to[1].size;
        to->used = to[1].used;
        to->owner = to[1].owner;
    }
    nblocks--;
}

int release(int start)
{
    struct block *b;
    int i;
    b = blocks;
    for (i = 0; i < nblocks && b->start != start; i++) b++;
    /* An unknown start or a block already free changes nothing and returns 0. */
    if (i == nblocks || !b->used) return 0;
    /* Done before merging, while b->size is still only what this owner held. */
    owner_bytes[owner_of(b->owner)] -= b->size;
    b->used = 0;
    /* The upper neighbour is absorbed first, so b->size already includes it when b is folded into
       the lower one. Either merge may be skipped if that neighbour is in use or absent. */
    if (i + 1 < nblocks && !b[1].used) {
        b->size += b[1].size;
        move_down(i + 1);
    }
    if (i > 0 && !b[-1].used) {
        b[-1].size += b->size;
        move_down(i);
    }
    return 1;
}

int main()
{
    struct block *b;
    int p1, p2, p3, p4, total, free_bytes;
    nblocks = 1;
    blocks[0].start = 0;
    blocks[0].size = 1000;
    blocks[0].used = 0;
    p1 = alloc(100, 'a');
    p2 = alloc(200, 'b');
    p3 = alloc(300, 'a');
    if (p1 != 0 || p2 != 100 || p3 != 300) return 1;
    if (owner_bytes[0] != 400 || owner_bytes[1] != 200 || calls != 3) return 2;
    if (nblocks != 4) return 3;
    if (!release(p2)) return 4;
    if (owner_bytes[1] != 0 || nblocks != 4) return 5;
    p4 = alloc(150, 'c');
    /* First fit takes the 200-byte hole at 100 and splits it into 150 and 50, giving a fifth
       header. */
    if (p4 != 100 || nblocks != 5) return 6;
    if (!release(p1) || !release(p4)) return 7;
    /* Releasing p1 merges nothing. Releasing p4 joins 150 with 50, then with the 100 below,
       leaving one block of 300 and three headers. */
    if (nblocks != 3 || blocks[0].size != 300 || blocks[0].used) return 8;
    total = free_bytes = 0;
    b = blocks;
    while (b < blocks + nblocks) {
        total += b->size;
        if (!b->used) free_bytes += b++->size;
        else b++;
    }
    if (total != 1000 || free_bytes != 700) return 9;
    /* Four allocations and three releases make seven calls. */
    if (owner_bytes[0] != 300 || owner_bytes[2] != 0 || calls != 7) return 10;
    return 0;
}
