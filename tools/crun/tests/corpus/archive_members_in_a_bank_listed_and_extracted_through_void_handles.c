/* a small archive format: member headers and their bytes are packed one after another into a
   banked image; a reader walks the image through a banked void cursor, hands each header to a
   visitor as a banked void handle, and extracts a member into a near or a common buffer. */
#define IMAGE 160

struct header {
    char name[8];
    int size;
    unsigned char sum;
};

typedef banked struct header *href;
/* A visitor returns nonzero to continue the walk and 0 to stop it. */
typedef int (*visitor)(banked void *hdr, void *state);

banked unsigned char image[IMAGE];
int image_used;

unsigned char sum_of(banked unsigned char *p, int n)
{
    /* The sum is cut to eight bits at each step, so it wraps modulo 256. */
    unsigned char s = 0;
    while (n-- > 0) s = (unsigned char)(s + *p++);
    return s;
}

int add_member(const char *name, const char *bytes, int size)
{
    href h = (href)(image + image_used);
    banked unsigned char *body;
    int i;
    /* Tested before anything is written, so a member that does not fit leaves the image unchanged. */
    if (image_used + (int)sizeof(struct header) + size > IMAGE) return 0;
    /* At most seven characters are copied, which keeps room for the ending zero; a longer name is
       cut. */
    for (i = 0; i < 7 && name[i]; i++) h->name[i] = name[i];
    h->name[i] = 0;
    h->size = size;
    /* h + 1 is the first byte after the header, where the member's bytes begin. */
    body = (banked unsigned char *)(h + 1);
    for (i = 0; i < size; i++) body[i] = bytes[i];
    h->sum = sum_of(body, size);
    /* Advanced last: walk() stops at image_used, so the member becomes visible once it is
       complete. */
    image_used += sizeof(struct header) + size;
    return 1;
}

int walk(visitor v, void *state)
{
    banked void *at = image;
    int n = 0;
    while ((banked unsigned char *)at < image + image_used) {
        href h = at;
        /* Counted before the visitor runs, so the header that stops the walk is included. */
        n++;
        if (!v(at, state)) break;
        /* Skips the header and its size bytes, matching the packing done by add_member(). */
        at = (banked unsigned char *)(h + 1) + h->size;
    }
    return n;
}

struct totals { int members; long bytes; int bad; };

int count(banked void *hdr, void *state)
{
    href h = hdr;
    struct totals *t = state;
    t->members++;
    t->bytes += h->size;
    if (sum_of((banked unsigned char *)(h + 1), h->size) != h->sum) t->bad++;
    return 1;
}

struct wanted { const char *name; href found; };

int match(banked void *hdr, void *state)
{
    struct wanted *w = (struct wanted *)state;
    href h = (href)hdr;
    int i;
    for (i = 0; w->name[i] && w->name[i] == h->name[i]; i++)
        ;
    /* A nonzero character on either side means the names differ: "boo" against "boot" stops at
       index 3, where the header still has 't'. */
    if (w->name[i] || h->name[i]) return 1;
    w->found = h;
    return 0;
}

int extract(const char *name, near char *out)
{
    struct wanted w;
    banked char *body;
    int i;
    w.name = name;
    /* Must be null before the walk, since match() sets it just on a hit. */
    w.found = 0;
    walk(match, &w);
    if (!w.found) return -1;
    body = (banked char *)(w.found + 1);
    for (i = 0; i < w.found->size; i++) out[i] = body[i];
    /* The buffer needs size + 1 bytes: "data" takes 21 of the 24 in line. */
    out[i] = 0;
    return i;
}

int main(void)
{
    struct totals t;
    char line[24];
    int n;
    if (!add_member("readme", "hello, world", 12) || !add_member("boot", "\x4c\x00\x08", 3)) return 1;
    if (!add_member("data", "0123456789abcdefghij", 20)) return 2;
    if (add_member("huge", "x", 120)) return 3;
    t.members = t.bad = 0;
    t.bytes = 0;
    if (walk(count, &t) != 3 || t.members != 3 || t.bytes != 35 || t.bad) return 4;
    n = extract("boot", line);
    if (n != 3 || (unsigned char)line[0] != 0x4C || line[2] != 8) return 5;
    if (extract("data", line) != 20 || line[19] != 'j' || extract("boo", line) != -1) return 6;
    /* Flips the lowest bit of the last byte of "data", so its sum no longer agrees and one member
       counts as bad. */
    image[image_used - 1] ^= 1;
    /* count() only adds to the totals, so they are cleared before another walk. */
    t.members = t.bad = 0;
    walk(count, &t);
    if (t.bad != 1) return 7;
    return 0;
}
