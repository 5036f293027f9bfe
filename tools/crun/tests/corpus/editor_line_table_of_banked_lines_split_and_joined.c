/* a text editor's buffer: the text of its lines lies in a bank, handed out by a bump
   allocator through a type name of a banked pointer; the line table is a member of the
   editor's structure, a table of banked pointers, and the editing routines reach it through
   a pointer to banked pointers. Lines are inserted, split, joined, deleted and searched. */
typedef banked char *btext;

#define MAXLINES 10

struct editor {
    int count;
    int cursor;
    banked char *line[MAXLINES];
};

banked char heap[256];
int heap_used;
struct editor ed;

btext alloc_text(int n)
{
    btext p = heap + heap_used;
    heap_used += n;
    return p;
}

btext copy_text(const char *s, int n)
{
    btext p = alloc_text(n + 1);
    int i;
    for (i = 0; i < n; i++) p[i] = s[i];
    p[n] = 0;
    return p;
}

int length(btext s)
{
    btext e = s;
    while (*e) e++;
    return e - s;
}

void insert_at(char * banked *tab, int *n, int at, btext s)
{
    int i;
    for (i = *n; i > at; i--) tab[i] = tab[i - 1];
    tab[at] = s;
    ++*n;
}

btext delete_at(char * banked *tab, int *n, int at)
{
    btext gone = tab[at];
    int i;
    for (i = at; i < *n - 1; i++) tab[i] = tab[i + 1];
    --*n;
    tab[*n] = 0;
    return gone;
}

/* line at becomes its first col characters; the rest follows as a new line */
void split(char * banked *tab, int *n, int at, int col)
{
    btext rest = alloc_text(length(tab[at] + col) + 1);
    btext from = tab[at] + col;
    int i = 0;
    while ((rest[i] = from[i]) != 0) i++;
    tab[at][col] = 0;
    insert_at(tab, n, at + 1, rest);
}

void join(char * banked *tab, int *n, int at)
{
    int a = length(tab[at]), b = length(tab[at + 1]);
    btext both = alloc_text(a + b + 1);
    int i;
    for (i = 0; i < a; i++) both[i] = tab[at][i];
    for (i = 0; i <= b; i++) both[a + i] = tab[at + 1][i];
    tab[at] = both;
    delete_at(tab, n, at + 1);
}

int total(const char * banked *tab, int n)
{
    int sum = 0;
    while (n-- > 0) sum += length(*tab++);
    return sum;
}

/* the first line holding c at or after line from, or -1; the column through *col */
int search(char * banked *tab, int n, int from, char c, int *col)
{
    int i;
    btext hit;
    for (i = from; i < n; i++) {
        for (hit = tab[i]; *hit && *hit != c; hit++) {
        }
        if (*hit) {
            *col = hit - tab[i];
            return i;
        }
    }
    return -1;
}

int same(btext a, const char *b)
{
    while (*a && *a == *b) {
        a++;
        b++;
    }
    return *a == *b;
}

int main()
{
    int col = 0;
    btext gone;
    char * banked *view;
    insert_at(ed.line, &ed.count, 0, copy_text("first line", 10));
    insert_at(ed.line, &ed.count, 1, copy_text("third", 5));
    insert_at(ed.line, &ed.count, 1, copy_text("second", 6));
    if (ed.count != 3 || !same(ed.line[1], "second") || !same(ed.line[2], "third")) return 1;
    if (total(ed.line, ed.count) != 21) return 2;
    split(ed.line, &ed.count, 0, 5);
    if (ed.count != 4 || !same(ed.line[0], "first") || !same(ed.line[1], " line")) return 3;
    if (search(ed.line, ed.count, 0, 'h', &col) != 3 || col != 1) return 4;
    if (search(ed.line, ed.count, 0, 'z', &col) != -1) return 5;
    join(ed.line, &ed.count, 2);
    if (ed.count != 3 || !same(ed.line[2], "secondthird") || ed.line[3] != 0) return 6;
    view = &ed.line[1];
    ed.cursor = search(view, ed.count - 1, 0, 't', &col);
    if (ed.cursor != 1 || col != 6 || view[ed.cursor] != ed.line[2]) return 7;
    gone = delete_at(ed.line, &ed.count, 0);
    if (!same(gone, "first") || ed.count != 2 || *view != ed.line[1]) return 8;
    if (total(ed.line, ed.count) != 16 || gone < heap || gone >= heap + heap_used) return 9;
    if (heap_used != 11 + 6 + 7 + 6 + 12) return 10;
    return 0;
}
