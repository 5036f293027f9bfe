/* A typedef whose type begins with a kind word or volatile keeps the word and its pointer level:
   objects of the type name are pointers of that kind, as if the words were written out. */
typedef banked char *bstr;
typedef volatile char *vstr;
banked typedef char *bstr2;

banked char table[8];
char plain[4];
bstr g;
bstr2 g2;
vstr v;

int main()
{
    bstr local;
    g = table;
    g[1] = 7;
    if (table[1] != 7) return 1;
    if (sizeof(g) != sizeof(banked char *)) return 2;
    local = table + 2;
    *local = 9;
    if (table[2] != 9) return 3;
    g2 = table;
    if (g2[2] != 9) return 4;
    if (sizeof(g2) != sizeof(banked char *)) return 5;
    v = plain;
    v[3] = 4;
    if (plain[3] != 4) return 6;
    if (sizeof(v) != sizeof(char *)) return 7;
    return 0;
}
