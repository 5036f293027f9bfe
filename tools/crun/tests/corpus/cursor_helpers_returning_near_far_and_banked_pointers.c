/* text cursor helpers of a banked editor: each returns a pointer of the kind its caller keeps
   (near into the edit line, far into the document, banked into the clipboard, plain into a
   constant prompt), and pointers of each kind are passed through one helper to the next */
typedef near char *nstr;
typedef far char *fstr;
typedef banked char *bstr;

near char line[20];
far char doc[40];
banked char clip[12];
static const char prompt[] = "> ready";

nstr line_end(nstr s) { while (*s) s++; return s; }
fstr doc_find(fstr s, char c) { while (*s && *s != c) s++; return s; }
bstr clip_at(int i) { return clip + i; }
const char *prompt_text(void) { return prompt + 2; }

nstr put_line(nstr at, const char *s)
{
    while ((*at = *s++) != 0) at++;
    return at;
}

/* copies the far span [from, to) behind the near text at dst; returns the new end */
nstr splice(nstr dst, fstr from, fstr to)
{
    while (from < to) *dst++ = *from++;
    *dst = 0;
    return dst;
}

bstr clip_copy(bstr dst, nstr from, nstr to)
{
    while (from < to) *dst++ = *from++;
    *dst = 0;
    return dst;
}

fstr doc_put(fstr at, bstr from)
{
    while ((*at = *from++) != 0) at++;
    return at;
}

int count_in(fstr s, char c)
{
    int n = 0;
    for (s = doc_find(s, c); *s; s = doc_find(s + 1, c)) n++;
    return n;
}

int same(nstr a, const char *b)
{
    while (*a && *a == *b) { a++; b++; }
    return *a == *b;
}

int main()
{
    nstr e, mark;
    fstr f, g;
    bstr b;

    e = put_line(line, prompt_text());
    if (e - line != 5 || !same(line, "ready")) return 1;
    if (line_end(line) != e) return 2;

    g = doc;
    g = doc_put(g, clip_at(0));
    if (g != doc || doc[0] != 0) return 3;
    clip[0] = 'g'; clip[1] = 'o'; clip[2] = ' '; clip[3] = 0;
    g = doc_put(doc, clip_at(0));
    g = doc_put(g, clip_at(0));
    if (g - doc != 6 || doc[3] != 'g') return 4;
    *g++ = 'x';
    *g = 0;

    f = doc_find(doc, ' ');
    if (f - doc != 2) return 5;
    mark = e;
    e = splice(e, doc, f);
    if (e - line != 7 || !same(line, "readygo")) return 6;
    b = clip_copy(clip_at(4), mark, e);
    if (b - clip != 6 || clip[4] != 'g' || clip[6] != 0) return 7;
    g = doc_put(g, clip_at(4));
    if (!(doc[7] == 'g' && doc[8] == 'o' && doc[9] == 0)) return 8;
    if (count_in(doc, 'g') != 3 || count_in(doc, 'q') != 0) return 9;
    if (*doc_find(doc, 'x') != 'x' || doc_find(doc, 'x') - doc != 6) return 10;
    if (line_end(mark) != e || *prompt_text() != 'r') return 11;
    return 0;
}
