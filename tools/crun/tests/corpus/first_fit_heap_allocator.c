/* a first-fit heap allocator over a static arena, with block headers, splitting and coalescing */
#define ARENA 512

/* Each header sits directly before its payload in the arena, and the chain covers used and free
   blocks alike, so neighbours in the list are also neighbours in memory. Merging depends on this. */
struct header {
    struct header *next;    /* next block in address order */
    unsigned size;          /* bytes of payload */
    char used;
};

static char arena[ARENA];
static struct header *first;

#define HDR sizeof(struct header)

void heap_init()
{
    first = (struct header *)arena;
    first->next = 0;
    first->size = ARENA - HDR;
    first->used = 0;
}

/* Takes the first free block that is large enough and returns the address just past its header, or
   0 when none fits. */
void *heap_alloc(unsigned n)
{
    struct header *h, *rest;

    /* Sizes are rounded up to even, so a request for 33 bytes takes 34. */
    n = (n + 1) & ~1;
    for (h = first; h; h = h->next) {
        if (h->used || h->size < n)
            continue;
        /* Splits only if the remainder can hold a header and at least 2 payload bytes; otherwise
           the caller gets the whole block and its size stays as it was. */
        if (h->size >= n + HDR + 2) {
            rest = (struct header *)((char *)(h + 1) + n);
            rest->next = h->next;
            rest->size = h->size - n - HDR;
            rest->used = 0;
            h->next = rest;
            h->size = n;
        }
        h->used = 1;
        return h + 1;
    }
    return 0;
}

/* p must be a pointer that heap_alloc returned, because the header is found by stepping back from
   it. The sweep starts at the first block, so a freed block joins free neighbours on both sides. */
void heap_free(void *p)
{
    struct header *h = (struct header *)p - 1, *q;

    h->used = 0;
    for (q = first; q; q = q->next)
        while (!q->used && q->next && !q->next->used) {
            /* The absorbed block's header becomes payload too. q stays put so that a run of
               several free blocks collapses into one. */
            q->size += HDR + q->next->size;
            q->next = q->next->next;
        }
}

unsigned largest_free()
{
    struct header *h;
    unsigned best = 0;
    for (h = first; h; h = h->next)
        if (!h->used && h->size > best)
            best = h->size;
    return best;
}

int blocks()
{
    int n = 0;
    struct header *h = first;
    while (h) {
        n++;
        h = h->next;
    }
    return n;
}

int main()
{
    char *a, *b, *c;
    int *v;
    int i;

    heap_init();
    a = heap_alloc(100);
    b = heap_alloc(33);
    c = heap_alloc(200);
    if (!a || !b || !c) return 1;
    if (b - a != 100 + HDR || c - b != 34 + HDR) return 2;
    if (blocks() != 4 || largest_free() != ARENA - 4 * HDR - 334) return 3;
    if (heap_alloc(400)) return 4;
    heap_free(b);
    if (blocks() != 4) return 5;
    /* The freed block holds 34 bytes; the 2 left over cannot form a block, so it is reused unsplit
       at the same address. */
    v = heap_alloc(32);
    if ((char *)v != b) return 6;
    for (i = 0; i < 8; i++)
        v[i] = i * i - 100;
    heap_free(a);
    heap_free(c);
    /* c has merged with the free tail, while a stays separate because v lies between them. */
    if (blocks() != 3 || v[7] != -51) return 7;
    heap_free(v);
    if (blocks() != 1 || largest_free() != ARENA - HDR) return 8;
    return 0;
}
