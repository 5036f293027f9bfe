/* a tokenizer's keyword lists: constant tables of constant strings, searched by routines
   whose parameters are banked pointers to text, given string literals, local buffers, a
   table's entries and a table returned from a function; a table of pointers to the keyword
   tables picks the list of one language */
const char *const statements[] = { "if", "else", "while", "for", "return", 0 };
const char *const types[] = { "char", "int", "long", "unsigned", 0 };
const char *const *const lists[2] = { statements, types };

typedef banked const char *btext;

static int same(btext a, btext b)
{
    while (*a && *a == *b) {
        a++;
        b++;
    }
    return *a == *b;
}

static int length(btext s)
{
    btext p = s;
    while (*p) p++;
    return p - s;
}

int find(const char *const *list, btext word)
{
    int i;
    for (i = 0; list[i]; i++)
        if (same((btext)list[i], word)) return i;
    return -1;
}

const char *const *list_of(int k)
{
    return lists[k & 1];
}

btext longest(const char *const *list)
{
    btext best = (btext)list[0];
    int i;
    for (i = 1; list[i]; i++)
        if (length((btext)list[i]) > length(best)) best = (btext)list[i];
    return best;
}

int count(const char *const *list)
{
    const char *const *p = list;
    while (*p) p++;
    return p - list;
}

int main()
{
    char buf[8];
    const char *const *l;
    btext w;
    static btext last_found;

    buf[0] = 'l'; buf[1] = 'o'; buf[2] = 'n'; buf[3] = 'g'; buf[4] = 0;
    if (find(statements, "while") != 2) return 1;
    if (find(types, buf) != 2) return 2;
    if (find(types, "short") != -1) return 3;
    if (find(list_of(0), "return") != 4) return 4;
    l = list_of(1);
    if (l != types || l[3][0] != 'u') return 5;
    w = longest(statements);
    if (length(w) != 6 || w != (btext)statements[4]) return 6;
    if (!same(longest(types), "unsigned")) return 7;
    if (count(statements) != 5 || count(lists[1]) != 4) return 8;
    last_found = (btext)lists[0][1];
    if (!same(last_found, "else") || last_found[3] != 'e') return 9;
    if (length("") != 0 || length(buf + 1) != 3) return 10;
    if (same("for", (btext)statements[2]) || !same((btext)statements[3], "for")) return 11;
    if (&lists[1][2] - types != 2 || *(lists[0] + 1) != statements[1]) return 12;
    return 0;
}
