/* a prefix code (as a compressor writes) decoded by walking a constant tree table: each node is
   a constant record with its two children or a symbol; the coded bits come from a constant
   array of bytes, an uninitialised constant table reads as zero, and the text decoded goes
   into a banked buffer compared with a constant string */
struct node {
    signed char zero, one;   /* child indexes, -1 on a leaf */
    char symbol;
};

/* codes: e=00 t=01 a=100 s=101 (space)=110 h=1110 !=1111 */
const struct node tree[13] = {
    { 1, 2, 0 },
    { 3, 4, 0 },
    { 5, 6, 0 },
    { -1, -1, 'e' },
    { -1, -1, 't' },
    { 7, 8, 0 },
    { 9, 10, 0 },
    { -1, -1, 'a' },
    { -1, -1, 's' },
    { -1, -1, ' ' },
    { 11, 12, 0 },
    { -1, -1, 'h' },
    { -1, -1, '!' }
};

/* "tea sets!": 01 00 100 110 101 00 01 101 1111 */
const unsigned char bits[] = { 0x49, 0xA8, 0xDF };
const int nbits = 24;
const unsigned char spare[4];
const char expected[] = "tea sets!";

banked char out[16];

int bit_at(const unsigned char *data, int i)
{
    return (data[i >> 3] >> (7 - (i & 7))) & 1;
}

int decode(const unsigned char *data, int n, banked char *to)
{
    int i = 0, k = 0;
    const struct node *at = tree;
    while (i < n) {
        at = &tree[bit_at(data, i++) ? at->one : at->zero];
        if (at->zero < 0) {
            to[k++] = at->symbol;
            at = tree;
        }
    }
    to[k] = 0;
    return at == tree ? k : -1;
}

int depth_of(char c)
{
    int i, d;
    const struct node *n;
    for (i = 0; i < 13; i++) {
        if (tree[i].zero >= 0 || tree[i].symbol != c) continue;
        /* climb by finding each parent */
        d = 0;
        n = &tree[i];
        while (n != tree) {
            int j, child = n - tree;
            for (j = 0; j < 13; j++)
                if (tree[j].zero == child || tree[j].one == child) break;
            n = &tree[j];
            d++;
        }
        return d;
    }
    return 0;
}

int main()
{
    int n, i;

    if (depth_of('e') != 2 || depth_of('h') != 4 || depth_of(' ') != 3 || depth_of('z') != 0) return 1;
    n = decode(bits, nbits, out);
    if (n != 9) return 2;
    for (i = 0; expected[i]; i++)
        if (out[i] != expected[i]) return 3 + i;
    if (out[9] != 0) return 20;
    if (decode(bits, 3, out) != -1 || out[0] != 't') return 21;
    for (i = 0; i < 4; i++)
        if (spare[i] != 0) return 22;
    if (decode(spare, 6, out) != 3 || out[2] != 'e' || out[3] != 0) return 23;
    return 0;
}
