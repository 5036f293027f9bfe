/* a size-class allocator over an arena in a bank: blocks of 8, 16 and 32 bytes are carved from
   the arena's top and kept on one free list per class, linked through their first bytes; the
   allocator returns a typedef'd banked pointer, which callers cast to the records they keep. */
#define ARENA 240
#define CLASSES 3

typedef banked void *bptr;
typedef banked unsigned char *bbytes;

/* Overlays the caller's bytes of a free block, so the link needs no room of its own and the class
   byte in front of it stays intact. */
struct free_block { banked struct free_block *next; };
typedef banked struct free_block *fref;

struct point { short x, y; };
struct label { char text[10]; short hits; };

banked unsigned char arena[ARENA];
/* The first byte not yet carved. After arena_init it only moves up, since released blocks go to a
   free list and not back here. */
bbytes top;
fref free_head[CLASSES];
int in_use[CLASSES];
static int class_size[CLASSES] = { 8, 16, 32 };

/* The extra 1 is the class byte: a request for 7 still fits a block of 8, while 8 needs a block of
   16. Requests above 31 give -1. */
int class_of(int n)
{
    int c;
    for (c = 0; c < CLASSES; c++)
        if (n + 1 <= class_size[c]) return c;
    return -1;
}

void arena_init(void)
{
    int c;
    top = arena;
    for (c = 0; c < CLASSES; c++) {
        free_head[c] = 0;
        in_use[c] = 0;
    }
}

/* each block begins with a byte holding its class; the caller gets the bytes after it */
bptr alloc(int n)
{
    int c = class_of(n);
    bbytes b;
    if (c < 0) return 0;
    /* A released block of the same class is reused before new space is carved. Free blocks of
       other classes are not tried, even when the arena is full. */
    if (free_head[c] != 0) {
        b = (bbytes)free_head[c] - 1;
        free_head[c] = free_head[c]->next;
    } else {
        if (top + class_size[c] > arena + ARENA) return 0;
        b = top;
        top += class_size[c];
    }
    *b = (unsigned char)c;
    in_use[c]++;
    return b + 1;
}

/* p must have come from alloc, because the byte before it selects the list. The link overwrites
   the block's first bytes, and the block released last is handed out first. */
void release(bptr p)
{
    bbytes b = (bbytes)p - 1;
    int c = *b;
    fref f = (fref)p;
    f->next = free_head[c];
    free_head[c] = f;
    in_use[c]--;
}

banked struct label *make_label(char *s)
{
    banked struct label *l = (banked struct label *)alloc(sizeof(struct label));
    int i;
    if (l == 0) return 0;
    /* Stopping at 9 characters leaves text[9] for the zero, so longer strings are cut. */
    for (i = 0; s[i] != 0 && i < 9; i++) l->text[i] = s[i];
    l->text[i] = 0;
    l->hits = 0;
    return l;
}

int free_count(int c)
{
    int n = 0;
    fref p;
    for (p = free_head[c]; p != 0; p = p->next) n++;
    return n;
}

int main()
{
    banked struct point *pts[6];
    banked struct label *a, *b;
    bptr big, none;
    int i, n;
    arena_init();
    if (class_of(7) != 0 || class_of(8) != 1 || class_of(31) != 2 || class_of(32) != -1) return 1;
    for (i = 0; i < 6; i++) {
        pts[i] = (banked struct point *)alloc(sizeof(struct point));
        if (pts[i] == 0) return 2;
        pts[i]->x = i * 100;
        pts[i]->y = -i;
    }
    if ((bbytes)pts[5] - arena != 5 * 8 + 1 || top != arena + 48) return 3;
    a = make_label("banner");
    b = make_label("a long label text");
    if (a == 0 || b == 0 || (bbytes)b - (bbytes)a != 16) return 4;
    if (b->text[8] != 'a' || b->text[9] != 0 || a->text[5] != 'r') return 5;
    release(pts[1]);
    release(pts[3]);
    if (free_count(0) != 2 || in_use[0] != 4) return 6;
    if ((banked struct point *)alloc(4) != pts[3]) return 7;
    if ((banked struct point *)alloc(4) != pts[1]) return 8;
    if (free_head[0] != 0 || top != arena + 80) return 9;
    /* The free-list links overwrote the start of records 1 and 3, so the odd records are filled
       again before the sum below. */
    for (i = 1; i < 6; i += 2) {
        pts[i]->x = i * 100;
        pts[i]->y = -i;
    }
    big = alloc(30);
    if (big == 0 || arena[80] != 2 || (bbytes)big != arena + 81) return 10;
    /* Each request for 20 takes a 32-byte block, so the 128 bytes from 112 to 240 hold exactly
       four. */
    for (n = 0; (none = alloc(20)) != 0; n++)
        ;
    if (n != 4 || top != arena + 240) return 11;
    release(big);
    if (alloc(20) != big || alloc(20) != 0) return 12;
    for (i = 0, n = 0; i < 6; i++) n += pts[i]->x + pts[i]->y;
    if (n != 1500 - 15 || in_use[0] != 6 || in_use[1] != 2 || in_use[2] != 5) return 13;
    a->hits += 3;
    *b = *a;
    if (b->hits != 3 || b->text[6] != 0 || b->text[1] != 'a') return 14;
    return 0;
}
