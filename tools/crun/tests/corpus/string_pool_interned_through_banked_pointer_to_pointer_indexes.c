/* a string pool: each string is kept once in a pool in common memory, found through hash
   indexes of plain pointers that the routines reach through "banked char **" (a table of
   static storage, a table on the stack and a table member of a structure); long texts lie in
   a pool in a bank, indexed by banked pointers and walked through a pointer to them. */
#define POOLSIZE 120
#define SLOTS 16

typedef banked char *btext;

struct scope {
    int count;
    char *slot[8];
};

char pool[POOLSIZE];
int pool_used;
char *names[SLOTS];
struct scope outer;
banked char long_text[200];
int long_used;
btext texts[5];

unsigned hash(char *s)
{
    unsigned h = 0;
    while (*s) h = (h * 31 + (unsigned char)*s++) & 0x7FFF;
    return h;
}

int same(char *a, char *b)
{
    while (*a && *a == *b) {
        a++;
        b++;
    }
    return *a == *b;
}

char *keep(char *s)
{
    char *start = pool + pool_used;
    if (pool_used + 8 > POOLSIZE) return 0;
    while ((pool[pool_used++] = *s++) != 0) {
    }
    return start;
}

/* finds s in the index of `size' slots (a power of two) or adds it there */
char *intern(banked char **table, int size, char *s)
{
    int i = (int)(hash(s) & (unsigned)(size - 1));
    while (table[i] != 0) {
        if (same(table[i], s)) return table[i];
        i = (i + 1) & (size - 1);
    }
    table[i] = keep(s);
    return table[i];
}

int used(banked char **table, int size)
{
    int n = 0;
    while (size--)
        if (*table++ != 0) n++;
    return n;
}

btext keep_long(char *s)
{
    btext start = long_text + long_used;
    while (*s) long_text[long_used++] = *s++;
    long_text[long_used++] = 0;
    return start;
}

int length(btext s)
{
    int n = 0;
    while (s[n]) n++;
    return n;
}

int locals(void)
{
    char *local[4];
    char *a, *b;
    int i;
    for (i = 0; i < 4; i++) local[i] = 0;
    a = intern(local, 4, "dup");
    b = intern(local, 4, "dup");
    if (a != b || used(local, 4) != 1) return 20;
    /* the same text in another index is kept again */
    if (a == intern(names, SLOTS, "dup") || !same(a, "dup")) return 21;
    intern(local, 4, "pop");
    intern(local, 4, "rot");
    if (used(local, 4) != 3) return 22;
    return 0;
}

int main()
{
    char *w[6];
    banked btext *t;  /* the table of texts lies in a bank, as its banked word says */
    int i, total, r;
    w[0] = intern(names, SLOTS, "let");
    w[1] = intern(names, SLOTS, "if");
    w[2] = intern(names, SLOTS, "goto");
    w[3] = intern(names, SLOTS, "if");
    w[4] = intern(names, SLOTS, "print");
    w[5] = intern(names, SLOTS, "let");
    if (w[1] != w[3] || w[0] != w[5] || w[0] == w[1]) return 1;
    if (used(names, SLOTS) != 4) return 2;
    if (w[0] != pool || w[1] != pool + 4 || pool_used != 4 + 3 + 5 + 6) return 3;
    if (!same(names[hash("goto") & (SLOTS - 1)], "goto")) return 4;
    outer.count = 0;
    for (i = 0; i < 8; i++) outer.slot[i] = 0;
    if (intern(outer.slot, 8, "x") != intern(outer.slot, 8, "x")) return 5;
    intern(outer.slot, 8, "y");
    if (used(outer.slot, 8) != 2 || outer.slot[hash("y") & 7][0] != 'y') return 6;
    r = locals();
    if (r != 0) return r;
    texts[0] = keep_long("You are in a maze of twisty passages.");
    texts[1] = keep_long("It is dark.");
    texts[2] = keep_long("A lamp lies here.");
    texts[3] = 0;
    total = 0;
    for (t = texts; *t != 0; t++) total += length(*t);
    if (total != 37 + 11 + 17) return 7;
    if (t != &texts[3]) return 8;
    t = &texts[1];
    (*t)[3] = 'X';
    if (long_text[38 + 3] != 'X' || texts[1][3] != 'X') return 9;
    if (*texts[2] != 'A' || texts[2] - texts[0] != 38 + 12) return 10;
    return 0;
}
