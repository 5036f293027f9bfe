/* a small file-system image: the directory entries and the data blocks lie in a bank; each
   directory keeps its entries on a chain of banked pointers, looked up and unlinked through a
   pointer to the link that reaches an entry; files are written and read back block by block
   through a table of next-block numbers in common memory. */
#define NENTRIES 10
#define NBLOCKS 12
#define BLOCK 16

struct entry {
    char name[8];
    char is_dir;
    int size;
    signed char first;
    banked struct entry *next;
    banked struct entry *child;
};

typedef banked struct entry *eref;
typedef banked eref *elink;

banked struct entry entries[NENTRIES];
banked unsigned char blocks[NBLOCKS][BLOCK];
signed char fat[NBLOCKS];
unsigned char in_use;
eref root;

int same(banked char *a, char *b)
{
    while (*a && *a == *b) {
        a++;
        b++;
    }
    return *a == *b;
}

eref make(eref dir, char *name, char is_dir)
{
    int i;
    eref e;
    banked char *d;
    for (i = 0; i < NENTRIES; i++)
        if (entries[i].name[0] == 0) break;
    if (i == NENTRIES) return 0;
    e = &entries[i];
    for (d = e->name; *name; ) *d++ = *name++;
    *d = 0;
    e->is_dir = is_dir;
    e->size = 0;
    e->first = -1;
    e->child = 0;
    if (dir != 0) {
        e->next = dir->child;
        dir->child = e;
    } else {
        e->next = 0;
    }
    in_use++;
    return e;
}

/* the link that reaches the entry named `name' in `dir' (or the null link at the chain's end);
   the typedef makes the result a banked pointer (the word before a function names the
   function's kind) */
elink link_to(eref dir, char *name)
{
    elink pp = &dir->child;
    while (*pp != 0 && !same((*pp)->name, name)) pp = &(*pp)->next;
    return pp;
}

eref lookup(eref dir, char *path)
{
    char part[8];
    int n;
    while (*path && dir != 0) {
        for (n = 0; *path && *path != '/'; ) part[n++] = *path++;
        part[n] = 0;
        if (*path == '/') path++;
        dir = *link_to(dir, part);
    }
    return dir;
}

int unlink_name(eref dir, char *name)
{
    elink pp = link_to(dir, name);
    eref gone = *pp;
    signed char b;
    if (gone == 0 || gone->child != 0) return -1;
    *pp = gone->next;
    b = gone->first;
    while (b >= 0) {
        signed char after = fat[b];
        fat[b] = -2;
        b = after;
    }
    gone->name[0] = 0;
    in_use--;
    return 0;
}

int write_file(eref f, char *data, int n)
{
    signed char prev = -1, b = 0;
    int off = 0;
    f->size = n;
    while (off < n) {
        while (b < NBLOCKS && fat[b] != -2) b++;
        if (b == NBLOCKS) return -1;
        if (prev < 0) f->first = b; else fat[prev] = b;
        fat[b] = -1;
        do {
            blocks[b][off % BLOCK] = (unsigned char)data[off];
            off++;
        } while (off < n && off % BLOCK != 0);
        prev = b;
    }
    return 0;
}

int read_file(eref f, char *out)
{
    signed char b = f->first;
    int off = 0;
    while (b >= 0 && off < f->size) {
        banked unsigned char *src = blocks[b];
        int k;
        for (k = 0; k < BLOCK && off < f->size; k++) out[off++] = (char)src[k];
        b = fat[b];
    }
    out[off] = 0;
    return off;
}

int main()
{
    char buf[48];
    char *text = "the quick brown fox jumps over the lazy dog";
    eref docs, f, g;
    int i;
    for (i = 0; i < NBLOCKS; i++) fat[i] = -2;
    root = make(0, "/", 1);
    docs = make(root, "docs", 1);
    make(root, "boot", 0);
    f = make(docs, "fox", 0);
    g = make(docs, "note", 0);
    if (in_use != 5 || root->child->next->child != g) return 1;
    if (lookup(root, "docs/fox") != f || lookup(root, "docs/none") != 0) return 2;
    if (lookup(root, "boot") != &entries[2] || lookup(root, "docs") != docs) return 3;
    if (write_file(f, text, 43) != 0 || f->first != 0 || fat[0] != 1 || fat[2] != -1) return 4;
    if (write_file(g, "hi", 2) != 0 || g->first != 3) return 5;
    if (read_file(lookup(root, "docs/fox"), buf) != 43 || buf[4] != 'q' || buf[40] != 'd') return 6;
    if (blocks[2][42 - 32] != 'g' || blocks[1][0] != 'f') return 7;
    if (read_file(g, buf) != 2 || buf[1] != 'i' || buf[2] != 0) return 8;
    /* unlinking the first and then the last entry of a chain */
    if (unlink_name(docs, "note") != 0 || docs->child != f || in_use != 4) return 9;
    if (unlink_name(root, "docs") != -1) return 10;
    if (unlink_name(docs, "fox") != 0 || docs->child != 0) return 11;
    if (unlink_name(root, "boot") != 0 || root->child != docs || docs->next != 0) return 12;
    if (*link_to(root, "boot") != 0 || in_use != 2) return 13;
    /* a freed entry is taken again */
    if (make(docs, "new", 0) != &entries[2]) return 14;
    return 0;
}
