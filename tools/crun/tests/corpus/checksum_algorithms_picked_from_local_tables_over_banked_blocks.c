/* a loader checks blocks that lie in a bank with one of several checksum routines: the
   routines are picked from tables of function pointers declared and initialised inside the
   functions that use them, handed back by a function and compared with each other. */
typedef unsigned (*checker)(banked unsigned char *block, int n);

banked unsigned char blocks[3][20];

/* The sum is kept in an unsigned char, so it wraps modulo 256 before it is widened for the return. */
unsigned sum8(banked unsigned char *b, int n)
{
    unsigned char s = 0;
    while (n-- > 0) s += *b++;
    return s;
}

unsigned xor8(banked unsigned char *b, int n)
{
    unsigned char s = 0;
    while (n-- > 0) s ^= *b++;
    return s;
}

/* Both running sums are reduced modulo 255, so each fits a byte of the result; c adds up the
   successive values of a, which makes the result depend on the order of the bytes. */
unsigned fletcher(banked unsigned char *b, int n)
{
    unsigned a = 0, c = 0;
    while (n-- > 0) {
        a = (a + *b++) % 255;
        c = (c + a) % 255;
    }
    return c << 8 | a;
}

/* The letters in names must stand in the same order as the routines in table; an unknown letter
   gives a null pointer. */
unsigned (*by_name(char name))(banked unsigned char *, int)
{
    unsigned (*table[3])(banked unsigned char *, int) = { sum8, xor8, fletcher };
    static char names[] = "sxf";
    int i;

    for (i = 0; i < 3; i++)
        if (names[i] == name) return table[i];
    return 0;
}

/* Fills three entries of out and returns how many are 0; a routine that was not found stores
   0xFFFF and so is not counted. */
int agree(banked unsigned char *b, int n, unsigned *out)
{
    checker all[3];
    int i, zero = 0;

    all[0] = by_name('s');
    all[1] = by_name('x');
    all[2] = by_name('f');
    for (i = 0; i < 3; i++) {
        out[i] = all[i] ? (*all[i])(b, n) : 0xFFFF;
        if (out[i] == 0) zero++;
    }
    return zero;
}

checker stronger(checker a, checker b)
{
    if (a == fletcher || b == fletcher) return fletcher;
    return a == sum8 ? a : b;
}

int main()
{
    unsigned got[3];
    checker c;
    int i, j;

    for (i = 0; i < 3; i++)
        for (j = 0; j < 20; j++) blocks[i][j] = (unsigned char)(i * 50 + j * 7 + 1);
    for (j = 0; j < 20; j++) blocks[2][j] = 0;

    if (by_name('s') != sum8 || by_name('f') != fletcher || by_name('q') != 0) return 1;
    if (agree(blocks[0], 20, got) != 0) return 2;
    /* The bytes 7 * j + 1 add up to 1350, which is 70 modulo 256 here and 75 modulo 255 in the
       next check. */
    if (got[0] != (20 + 7 * 190) % 256 || got[1] != xor8(&blocks[0][0], 20)) return 3;
    if (got[2] != fletcher(blocks[0], 20) || (got[2] & 0xFF) != (20 + 7 * 190) % 255) return 4;
    if (agree(blocks[2], 20, got) != 3) return 5;
    if (agree(blocks[1] + 5, 0, got) != 3) return 6;

    c = stronger(xor8, sum8);
    if (c != sum8) return 7;
    c = stronger(c, by_name('f'));
    /* The bytes are 51 and 58: a becomes 51, then 109 (0x6D), and c becomes 51, then 160 (0xA0). */
    if (c != fletcher || (*c)(blocks[1], 2) != 0xA06D) return 8;
    blocks[1][3] ^= 0x10;
    if (xor8(blocks[1], 20) == (*by_name('x'))(blocks[0], 0)) return 9;
    return 0;
}
