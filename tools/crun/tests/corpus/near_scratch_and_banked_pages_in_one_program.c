/* a text pager that keeps its pages in a bank and its work buffers outside the banks: near
   pointer members and parameters, far and banked pointers to pages returned by functions and
   kept in a table, a typedef of a near pointer, and copies between the two */
#define PAGE 16
typedef near char *nstr;
typedef far char *fstr;

banked char pages[4][PAGE];
far char notes[PAGE];
near char line[PAGE];
near char spare[PAGE];

struct cursor { nstr at; int col; far char *page; };

fstr page_at(int i) { return pages[i]; }

int put(nstr dst, banked char *src, int n)
{
    int i;
    for (i = 0; i < n && src[i]; i++) dst[i] = src[i];
    dst[i] = 0;
    return i;
}

int store(far char *dst, nstr src)
{
    int i = 0;
    while ((dst[i] = src[i]) != 0) i++;
    return i;
}

nstr pick(int which) { return which ? spare : line; }

int length(nstr s) { int n = 0; while (*s++) n++; return n; }

int main()
{
    struct cursor c;
    banked char *tab[3];
    nstr w;
    int i, n;

    for (i = 0; i < 4; i++) {
        store(page_at(i), "page");
        pages[i][4] = (char)('0' + i);
        pages[i][5] = 0;
    }
    if (pages[2][4] != '2' || pages[3][0] != 'p') return 1;

    n = put(line, pages[1], PAGE);
    if (n != 5 || line[4] != '1' || length(line) != 5) return 2;
    w = pick(1);
    if (w != spare) return 3;
    put(w, page_at(3), 3);
    if (spare[2] != 'g' || spare[3] != 0 || length(pick(1)) != 3) return 4;

    c.at = line + 2;
    c.col = 2;
    c.page = notes;
    *c.at = 'G';
    if (line[2] != 'G') return 5;
    n = store(c.page, c.at - 2);
    if (n != 5 || notes[2] != 'G' || notes[4] != '1') return 6;
    c.page = page_at(0);
    c.page[c.col] = 'X';
    if (pages[0][2] != 'X') return 7;

    tab[0] = notes;
    tab[1] = pages[2];
    tab[2] = line;
    if (tab[0][2] != 'G' || tab[1][4] != '2' || tab[2][0] != 'p') return 8;
    tab[2] += 3;
    if (*tab[2] != 'e' || tab[2] - line != 3) return 9;
    if (sizeof(c.at) != sizeof(nstr)) return 10;
    return 0;
}
