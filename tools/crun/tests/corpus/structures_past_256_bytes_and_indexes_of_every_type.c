/* structures past 256 bytes, arrays of them, members past offset 255, indexes of every type */
struct inner {
    int id;
    long weight;
    char tag[3];
};

struct page {
    char title[40];
    struct inner items[30];     /* 30 * 9 = 270 bytes */
    int count;                  /* offset 310 */
    long sum;                   /* offset 312 */
    struct page *next;          /* offset 316 */
    unsigned char tail[10];     /* offset 318 */
};

struct page book[4];
long lbig[300];
int ibig[300];

/* Leaves p->next alone, so callers must set it before walk follows the chain. The ids run from
   base to base + 29. */
int fill(struct page *p, int base)
{
    int i;
    p->count = 0;
    p->sum = 0;
    for (i = 0; i < 30; i++) {
        p->items[i].id = base + i;
        p->items[i].weight = (long)(base + i) * 1000L;
        p->items[i].tag[0] = (char)('a' + i % 26);
        p->items[i].tag[2] = 0;
        p->count++;
        p->sum += p->items[i].weight;
    }
    p->tail[9] = (unsigned char)(base + 250);
    return p->count;
}

/* Needs a chain that ends in a null next; a null p gives 0. */
long walk(struct page *p)
{
    long s;
    s = 0;
    while (p) {
        s += p->sum + p->count + p->tail[9] + p->items[29].id;
        p = p->next;
    }
    return s;
}

long by_index(struct page *pages, int n, unsigned char ui, char ci, long li, unsigned int uu)
{
    /* In main's call this reads item 20 of page 1 twice and item 25 of page 3: 120000 + 120 +
       325000. */
    return pages[n].items[ui].weight + pages[n].items[ci].id + pages[li].items[uu].weight;
}

long local_big(int k)
{
    struct page pg;
    struct page *pp;
    int i;
    pp = &pg;
    fill(pp, k);
    /* pg is an uninitialised local and fill skips next; without this, walk would follow an
       indeterminate pointer. */
    pg.next = 0;
    i = 29;
    return walk(&pg) + pg.items[i].weight - pp->items[0].weight + (long)pg.tail[9];
}

int main()
{
    int i;
    unsigned char uc;
    char sc;
    long li;
    unsigned int ui;
    struct page *p;
    long expect;
    for (i = 0; i < 4; i++) {
        fill(&book[i], i * 100);
        book[i].next = i < 3 ? &book[i + 1] : 0;
    }
    /* each page: sum = 1000*(30*base + 435), count 30, tail base+250 mod 256, items[29].id = base+29 */
    expect = 0;
    for (i = 0; i < 4; i++)
        expect += 1000L * (30L * (i * 100) + 435L) + 30 + ((i * 100 + 250) & 255) + i * 100 + 29;
    if (walk(book) != expect) return 1;
    if (book[3].items[29].tag[0] != 'd') return 2;
    p = &book[2];
    if (p->next->items[5].id != 305) return 3;
    if ((p + 1)->items[10].weight != 310000L) return 4;
    /* 328 bytes with two-byte pointers; a page's pointer member takes a pointer object's size */
    if (&book[1].tail[0] - &book[0].tail[0] != 326 + sizeof(struct page *)) return 5;
    if (sizeof(book) != 4 * (326 + sizeof(struct page *))) return 6;
    uc = 200; sc = 20; li = 3; ui = 25;
    if (by_index(book, 1, (unsigned char)(uc - 180), sc, li, ui) != 120000L + 120 + 325000L) return 7;
    /* Widening i before the shift keeps the high bits that a 16-bit int would lose. */
    for (i = 0; i < 300; i++) { lbig[i] = (long)i << 16; ibig[i] = -i; }
    uc = 255; sc = 127; li = 299L; ui = 256;
    if (lbig[uc] != 255L * 65536L) return 8;
    if (lbig[sc] != 127L * 65536L) return 9;
    if (lbig[li] != 299L * 65536L) return 10;
    if (lbig[ui] != 256L * 65536L) return 11;
    if (ibig[uc] + ibig[sc] + ibig[li] + ibig[ui] != -(255 + 127 + 299 + 256)) return 12;
    /* The sum is formed as an int, so 255 + 1 is 256 and does not wrap to 0 in a byte. */
    if (lbig[(int)uc + 1] != 256L * 65536L || ibig[(int)uc + 44] != -299) return 13;
    sc = -1;
    /* Relies on plain char being signed: sc must widen to -1 to reach lbig[279]; as 255 it would
       run past the array. */
    if (*(&lbig[280] + sc) != 279L * 65536L) return 14;
    /* 257 - 256 is the tail byte, 7 + 250 wrapped to 1; 36 is the last id, 7 + 29. */
    if (local_big(7) != (1000L * (210L + 435L) + 30 + 257 - 256 + 36) + 36000L - 7000L + 1) return 15;
    return 0;
}
