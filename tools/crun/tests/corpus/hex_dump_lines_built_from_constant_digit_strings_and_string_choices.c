/* a hex dump line formatter: digits come from indexing a string literal and a constant digit
   table, the separators are chosen between string literals with ?: into banked text pointers,
   the line is built in a near buffer, copied to a banked one through routines taking banked
   text, and the column headings are a static table of banked pointers set to literals */
typedef banked const char *btext;

const char digits[17] = "0123456789ABCDEF";
banked char saved[24];
near char work[24];

static int copy_text(banked char *to, btext from)
{
    int n = 0;
    while ((to[n] = from[n]) != 0) n++;
    return n;
}

static int put_hex(near char *at, unsigned char v)
{
    at[0] = "0123456789ABCDEF"[v >> 4];
    at[1] = digits[v & 15];
    return 2;
}

btext heading(int k)
{
    static btext names[3] = { "ADDR", "DATA", "TEXT" };
    static btext missing = "?" ;
    return k >= 0 && k < 3 ? names[k] : missing;
}

int format(const unsigned char *data, int n, int wide)
{
    near char *at = work;
    btext sep;
    int i, k;
    for (i = 0; i < n; i++) {
        at += put_hex(at, data[i]);
        sep = wide ? "  " : (i == n - 1 ? "" : " ");
        for (k = 0; sep[k]; k++) *at++ = sep[k];
    }
    *at = 0;
    return copy_text(saved, (banked char *)work);
}

int same(btext a, btext b)
{
    while (*a && *a == *b) { a++; b++; }
    return *a == *b;
}

int main()
{
    static const unsigned char bytes[4] = { 0x00, 0x7F, 0xA5, 0xFF };
    btext t;
    btext tail = "ABCDEF" + 4;

    if (format(bytes, 4, 0) != 11) return 1;
    if (!same(saved, "00 7F A5 FF")) return 2;
    if (format(bytes + 2, 2, 1) != 8 || !same(saved, "A5  FF  ")) return 3;
    if (work[0] != 'A' || work[7] != ' ' || work[8] != 0) return 4;
    t = heading(1);
    if (!same(t, "DATA") || !same(heading(7), "?")) return 5;
    if (heading(0)[3] != 'R' || *heading(2) != 'T') return 6;
    if (tail[0] != 'E' || tail[1] != 'F' || tail[2] != 0) return 7;
    t = bytes[1] > 100 ? "high" : tail;
    if (!same(t, "high")) return 8;
    t = bytes[0] > 100 ? "high" : tail;
    if (t != tail) return 9;
    if (copy_text(saved, &digits[10]) != 6 || saved[5] != 'F') return 10;
    if (digits + 16 - &digits[3] != 13 || sizeof "ABCD" != 5) return 11;
    return 0;
}
