/* a Morse encoder: the codes are string literals held by a file-level table of banked pointers,
   the letters by a constant string; text is encoded into a banked output line through a cursor
   that a function hands back, and decoded by searching the table */
banked const char *const codes[10] = {
    ".-", "-...", "-.-.", "-..", ".", "..-.", "--.", "....", "..", ".---"
};
const char letters[] = "ABCDEFGHIJ";
banked char line[40];

typedef banked char *bline;
typedef banked const char *bcode;

bcode code_of(char c)
{
    const char *p;
    for (p = letters; *p; p++)
        if (*p == c) return codes[p - letters];
    return 0;
}

bline append(bline at, bcode code)
{
    while (*code) *at++ = *code++;
    *at++ = ' ';
    return at;
}

int encode(const char *text)
{
    bline at = line;
    bcode c;
    while (*text) {
        c = code_of(*text++);
        if (c) at = append(at, c);
    }
    if (at > line) at--;
    *at = 0;
    return at - line;
}

char decode(bcode from, int n)
{
    int i, k;
    for (i = 0; i < 10; i++) {
        for (k = 0; k < n && codes[i][k] == from[k]; k++)
            ;
        if (k == n && codes[i][n] == 0) return letters[i];
    }
    return '?';
}

int decode_line(char *out)
{
    bline p = line, start;
    int n = 0;
    while (*p) {
        start = p;
        while (*p && *p != ' ') p++;
        out[n++] = decode(start, p - start);
        if (*p) p++;
    }
    out[n] = 0;
    return n;
}

int main()
{
    char back[12];
    bcode c;

    if (encode("BAD") != 4 + 1 + 2 + 1 + 3) return 1;
    if (line[0] != '-' || line[4] != ' ' || line[11] != 0) return 2;
    if (decode_line(back) != 3 || back[0] != 'B' || back[2] != 'D') return 3;
    c = code_of('J');
    if (c != codes[9] || c[3] != '-') return 4;
    if (code_of('z') != 0) return 5;
    if (encode("HIJ") != 4 + 1 + 2 + 1 + 4 || decode_line(back) != 3) return 6;
    if (back[1] != 'I' || back[3] != 0) return 7;
    if (decode(".", 1) != 'E' || decode("---", 3) != '?') return 8;
    if (code_of('E')[0] != '.' || code_of('E')[1] != 0) return 9;
    return 0;
}
