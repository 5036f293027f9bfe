/* the address of an element of an array of arrays ("&m[i][j]", three levels too) on the frame
   is a whole address of common memory (the stack lies there): stored over a pointer whose bank
   byte was spoiled, passed, returned, in an initializer and in "?:", it carries the common bank
   byte, and the element is reached through it. So is one of static storage, and an element of
   a plain array at a computed index ("&g[i + 1]"), which lie in common memory, in page zero
   under internal data or in a bank where the model banks data; an element of a banked array
   keeps its bank. */
typedef banked char *bstr;
union bytes {
    bstr p;
    unsigned char b[sizeof(bstr)];
};
union bytes spoiled;

bstr spoil(void)
{
    return spoiled.p;
}

int bank_byte(bstr p)
{
    union bytes u;
    u.p = p;
    return sizeof(bstr) == 3 ? u.b[2] : 0;
}

bstr same(bstr p) { return p; }

char g[6];
char g2[3][4];
char g3[2][3][4];
banked char bk[6];

bstr row_element(int i, int j)
{
    static char t[3][4];
    t[i][j] = 'r';
    return &t[i][j];
}

bstr after(int i) { return &g[i + 1]; }

int main()
{
    char m[3][4];
    char c3[2][3][4];
    int i = 1, j = 2, k = 3;
    bstr bp;
    spoiled.p = &m[1][1];
    if (sizeof(bstr) == 3) spoiled.b[2] ^= 1;
    bp = spoil();
    bp = &m[i][j];
    if (bank_byte(bp) != 0) return 1;
    *bp = 'q';
    if (m[1][2] != 'q') return 2;
    if (bank_byte(&m[i][j]) != 0 || bank_byte(same(&m[i][j])) != 0) return 3;
    bp = spoil();
    bp = &m[1][j];
    if (bank_byte(bp) != 0 || bp != &m[1][2]) return 4;
    bp = spoil();
    bp = &m[i][2];
    if (bank_byte(bp) != 0 || bp != &m[1][2]) return 5;
    {
        bstr q = &m[i][j];
        if (bank_byte(q) != 0 || *q != 'q') return 6;
    }
    bp = spoil();
    bp = i ? &m[i][j] : &m[0][0];
    if (bank_byte(bp) != 0 || *bp != 'q') return 7;
    bp = spoil();
    bp = &c3[1][i][k];
    *bp = 'z';
    if (bank_byte(bp) != 0 || c3[1][1][3] != 'z') return 8;
    bp = &c3[i][j][k];
    *bp = 'w';
    if (bank_byte(bp) != 0 || c3[1][2][3] != 'w') return 9;
    if (m[i][j] != 'q' || c3[i][j][k] != 'w') return 10;
    bp = spoil();
    bp = &g2[i][j];
    *bp = 'g';
    if (g2[1][2] != 'g' || bp != &g2[1][2]) return 11;
    bp = &g3[i][j][k];
    *bp = 'h';
    if (g3[1][2][3] != 'h' || bp != &g3[1][2][3]) return 12;
    bp = row_element(i, j);
    if (*bp != 'r') return 13;
    bp = spoil();
    bp = &g[i + 1];
    *bp = 9;
    if (g[2] != 9) return 14;
    if (*same(&g[i + 1]) != 9 || *after(i) != 9) return 15;
    {
        bstr q = &g[i + 1];
        if (q != &g[2]) return 16;
    }
    bp = i ? &g[i + 1] : &g[0];
    if (*bp != 9) return 17;
    bp = &bk[i + 1];
    *bp = 'f';
    if (bk[2] != 'f' || bp != bk + 2) return 18;
    return 0;
}
