/* a first-fit heap over a static array: headers in the arena, splitting, coalescing of free
   neighbours, a checker that walks the arena, and a random workload checked against a shadow */
#define ARENA 2400
#define ALIGN 2

/* Sits directly before the caller's bytes. Adding size to a header's address gives the next
   header, so the sizes must tile the arena exactly. */
struct hdr {
    unsigned int size;      /* bytes of the block, header included */
    int used;
    struct hdr *next_free;
};

struct heap {
    char arena[ARENA];
    struct hdr *free_list;
    unsigned int in_use;
    int blocks;
};

struct heap hp;

void heap_init(struct heap *h)
{
    struct hdr *first;
    first = (struct hdr *)h->arena;
    first->size = ARENA;
    first->used = 0;
    first->next_free = 0;
    h->free_list = first;
    h->in_use = 0;
    h->blocks = 0;
}

/* Takes the first free block that is large enough and returns 0 if there is none. */
char *heap_alloc(struct heap *h, unsigned int n)
{
    struct hdr *b, *prev, *rest;
    unsigned int need;
    /* Adds the header and rounds up to an even size: with a 6-byte header, a request for 10 needs
       16. */
    need = (n + sizeof(struct hdr) + ALIGN - 1) & ~(ALIGN - 1);
    prev = 0;
    for (b = h->free_list; b; prev = b, b = b->next_free) {
        if (b->size < need) continue;
        /* Splits only if the remainder can hold a header and 4 more bytes; otherwise the caller
           gets the whole block. */
        if (b->size >= need + sizeof(struct hdr) + 4) {
            /* The remainder takes the block's place in the list, which keeps the list in address
               order. */
            rest = (struct hdr *)((char *)b + need);
            rest->size = b->size - need;
            rest->used = 0;
            rest->next_free = b->next_free;
            b->size = need;
            if (prev) prev->next_free = rest; else h->free_list = rest;
        } else {
            if (prev) prev->next_free = b->next_free; else h->free_list = b->next_free;
        }
        b->used = 1;
        b->next_free = 0;
        /* Counts the block's real size, which can exceed need when it was not split; heap_free
           subtracts the same field. */
        h->in_use += b->size;
        h->blocks++;
        return (char *)(b + 1);
    }
    return 0;
}

/* Expects a pointer from heap_alloc that is still in use, since the header is found just before
   it. */
void heap_free(struct heap *h, char *p)
{
    struct hdr *b, *f, *prev, *after;
    b = (struct hdr *)p - 1;
    b->used = 0;
    h->in_use -= b->size;
    h->blocks--;
    /* insert in address order */
    prev = 0;
    /* Address order makes prev and f the nearest free blocks on either side, the only candidates
       for merging. */
    for (f = h->free_list; f && f < b; prev = f, f = f->next_free) ;
    b->next_free = f;
    if (prev) prev->next_free = b; else h->free_list = b;
    /* merge with the following block */
    after = (struct hdr *)((char *)b + b->size);
    if (f && after == f) {
        b->size += f->size;
        b->next_free = f->next_free;
    }
    /* merge with the preceding block */
    if (prev && (struct hdr *)((char *)prev + prev->size) == b) {
        /* The following block is already absorbed, so this size and link cover it too, and one
           free can join three blocks. */
        prev->size += b->size;
        prev->next_free = b->next_free;
    }
}

/* Returns the number of free blocks, or a negative code for the first broken rule. */
int heap_check(struct heap *h, unsigned int *free_bytes)
{
    struct hdr *b, *f;
    char *end;
    int blocks, frees;
    unsigned int total, used;
    end = h->arena + ARENA;
    total = used = 0;
    blocks = 0;
    for (b = (struct hdr *)h->arena; (char *)b < end; b = (struct hdr *)((char *)b + b->size)) {
        /* Tested before the walk steps on, as a size of zero would keep it in place for ever. */
        if (b->size < sizeof(struct hdr) || (b->size & (ALIGN - 1))) return -1;
        total += b->size;
        if (b->used) { used += b->size; blocks++; }
    }
    if ((char *)b != end || total != ARENA) return -2;
    if (used != h->in_use || blocks != h->blocks) return -3;
    frees = 0;
    *free_bytes = 0;
    for (f = h->free_list; f; f = f->next_free) {
        if (f->used) return -4;
        if (f->next_free && f->next_free <= f) return -5;
        /* Two free blocks that touch mean a merge was missed. */
        if (f->next_free && (struct hdr *)((char *)f + f->size) == f->next_free) return -6;
        *free_bytes += f->size;
        frees++;
    }
    /* Catches a free block that the arena walk saw but the list has lost. */
    if (*free_bytes + used != ARENA) return -7;
    return frees;
}

unsigned long seed;
unsigned int rnd(unsigned int n)
{
    seed = seed * 1103515245L + 12345L;
    return (unsigned int)((seed >> 16) & 0x7fff) % n;
}

int main()
{
    char *live[24];
    unsigned int sizes[24];
    unsigned int free_bytes;
    int i, k, r, fails;
    char *p;
    heap_init(&hp);
    if (heap_check(&hp, &free_bytes) != 1 || free_bytes != ARENA) return 1;
    p = heap_alloc(&hp, 10);
    if (p != hp.arena + sizeof(struct hdr)) return 2;
    heap_free(&hp, p);
    if (heap_check(&hp, &free_bytes) != 1 || free_bytes != ARENA) return 3;
    for (i = 0; i < 24; i++) live[i] = 0;
    seed = 7;
    fails = 0;
    for (k = 0; k < 60; k++) {
        i = (int)rnd(24);
        if (live[i]) {
            /* Each slot has its own byte pattern, so a block overlapping another shows up as a
               mismatch. */
            for (r = 0; r < (int)sizes[i]; r++)
                if (live[i][r] != (char)(i + r)) return 4;
            heap_free(&hp, live[i]);
            live[i] = 0;
        } else {
            sizes[i] = rnd(500) + 1;
            live[i] = heap_alloc(&hp, sizes[i]);
            if (live[i] == 0) { fails++; continue; }
            for (r = 0; r < (int)sizes[i]; r++) live[i][r] = (char)(i + r);
        }
        r = heap_check(&hp, &free_bytes);
        /* Maps codes -1 to -7 to exit values 11 to 17, apart from the other results. */
        if (r < 0) return 10 - r;
    }
    for (i = 0; i < 24; i++) if (live[i]) heap_free(&hp, live[i]);
    /* With everything released, coalescing must leave one free block spanning the arena. */
    if (heap_check(&hp, &free_bytes) != 1 || free_bytes != ARENA || hp.blocks != 0) return 5;
    if (fails != 11) return 6;    /* as a model of the same rules counts */
    return 0;
}
