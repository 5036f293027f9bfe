/* Byte routines a 6502 programmer writes: base64 encoding with *out++ and a 24-bit group in a
   long, decoding back through a reverse table, and little-endian bignum addition and
   multiplication by a small factor with the carry kept by comma expressions. */
char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
char reverse[128];

/* Each whole group of three bytes becomes four characters, and a tail of one or two bytes is
   filled up with '='. The buffer at out needs four characters for every group begun, plus one for
   the terminator, which the result does not count. */
int encode(char *in, int n, char *out)
{
    char *start;
    long group;
    int i;
    start = out;
    for (i = 0; i + 2 < n; i += 3) {
        group = ((long)(in[i] & 255) << 16) | ((in[i + 1] & 255) << 8) | (in[i + 2] & 255);
        *out++ = alphabet[(int)(group >> 18) & 63];
        *out++ = alphabet[(int)(group >> 12) & 63];
        *out++ = alphabet[(int)(group >> 6) & 63];
        *out++ = alphabet[(int)group & 63];
    }
    if (n - i == 1) {
        group = (long)(in[i] & 255) << 16;
        *out++ = alphabet[(int)(group >> 18) & 63];
        *out++ = alphabet[(int)(group >> 12) & 63];
        *out++ = '=';
        *out++ = '=';
    } else if (n - i == 2) {
        group = ((long)(in[i] & 255) << 16) | ((in[i + 1] & 255) << 8);
        *out++ = alphabet[(int)(group >> 18) & 63];
        *out++ = alphabet[(int)(group >> 12) & 63];
        *out++ = alphabet[(int)(group >> 6) & 63];
        *out++ = '=';
    }
    *out = 0;
    return out - start;
}

/* The end of the text is looked for only between groups of four characters, so the input length
   must be a multiple of four. No terminator is written after the bytes; the caller goes by the
   count. */
int decode(char *in, char *out)
{
    char *start;
    long group;
    int k, pad;
    start = out;
    while (*in) {
        group = 0L;
        pad = 0;
        for (k = 0; k < 4; k++) {
            /* A '=' still shifts the group, which keeps the earlier bits in place: "IQ==" gives 8
               and 16, then two empty shifts, and the top byte is 33, '!'. */
            if (*in == '=') pad++, in++, group <<= 6;
            else group = (group << 6) | reverse[*in++];
        }
        *out++ = (char)(group >> 16);
        if (pad < 2) *out++ = (char)(group >> 8);
        if (pad < 1) *out++ = (char)group;
    }
    return out - start;
}

/* r = a + b, n bytes each, least significant first; the carry out is returned. */
int big_add(char *r, char *a, char *b, int n)
{
    int s, carry;
    /* The sum is at most 255 + 255 + 1 = 511, so the carry is 0 or 1. */
    carry = 0;
    while (n-- > 0) *r++ = (char)(s = (*a++ & 255) + (*b++ & 255) + carry), carry = s >> 8;
    return carry;
}

int big_mul_small(char *r, int n, int factor)
{
    int s, carry;
    carry = 0;
    while (n-- > 0) {
        /* The product plus the carry must fit in an int. Byte 3 times 200 is 0x258: 0x58 is stored
           and 2 carried, so the next byte, 1, gives 202, 0xCA. */
        s = (*r & 255) * factor + carry;
        *r++ = (char)s, carry = s >> 8;
    }
    return carry;
}

int main()
{
    char text[12];
    char code[20];
    char back[12];
    char a[4], b[4], r[4];
    int i, n;
    char *s;
    for (i = 0; i < 64; i++) reverse[alphabet[i]] = i;
    s = "Man ok!";
    n = 0;
    while ((text[n] = s[n]) != 0) n++;
    if (encode(text, n, code) != 12) return 1;
    s = "TWFuIG9rIQ==";
    for (i = 0; i < 12; i++)
        if (code[i] != s[i]) return 2;
    if (decode(code, back) != 7) return 3;
    for (i = 0; i < 7; i++)
        if (back[i] != text[i]) return 4;
    if (encode(text, 5, code) != 8 || code[7] != '=' || code[6] == '=') return 5;
    /* Lowest byte first, this is 0x0012FFFF + 0x00F00001 = 0x01030000, with a carry out of each of
       the three low bytes. */
    a[0] = (char)0xFF; a[1] = (char)0xFF; a[2] = 0x12; a[3] = 0;
    b[0] = 1; b[1] = 0; b[2] = (char)0xF0; b[3] = 0;
    if (big_add(r, a, b, 4) != 0) return 6;
    if (r[0] != 0 || r[1] != 0 || (r[2] & 255) != 0x03 || r[3] != 1) return 7;
    if (big_mul_small(r, 4, 200) != 0) return 8;
    if (r[0] != 0 || r[1] != 0 || (r[2] & 255) != 0x58 || (r[3] & 255) != 0xCA) return 9;
    return 0;
}
