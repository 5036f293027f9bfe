/* run-length and a small LZ77 coder over byte buffers, each checked by decoding again */
#define MAXB 200

unsigned char packed[MAXB], unpacked[MAXB];

/* runs: a count byte 1..127 then the byte; literals: 128 + count then the bytes */
int rle_pack(const unsigned char *src, int n, unsigned char *out)
{
    const unsigned char *end = src + n;
    unsigned char *o = out, *lit = 0;
    int run;

    while (src < end) {
        /* A run stops at 127 because a count byte with its top bit set marks literals; 130 equal
           bytes become runs of 127 and 3. */
        for (run = 1; src + run < end && run < 127 && src[run] == src[0]; run++)
            ;
        if (run >= 3) {
            *o++ = run;
            *o++ = *src;
            src += run;
            /* A run now follows the old literal block, so the next literal must open a new one. */
            lit = 0;
        } else {
            /* *lit is 128 plus the literals so far, so 255 means the block is full at 127. */
            if (!lit || *lit == 255) {
                lit = o++;
                *lit = 128;
            }
            ++*lit;
            *o++ = *src++;
        }
    }
    return o - out;
}

int rle_unpack(const unsigned char *in, int n, unsigned char *out)
{
    const unsigned char *end = in + n;
    unsigned char *o = out;
    int c;

    while (in < end) {
        c = *in++;
        if (c & 128)
            for (c &= 127; c--; )
                *o++ = *in++;
        else {
            /* in stays on the value byte until the whole run is written. */
            while (c--)
                *o++ = *in;
            in++;
        }
    }
    return o - out;
}

/* LZ: a 0 byte then a literal, or a distance (1..255) and a length (3..255) */
int lz_pack(const unsigned char *s, int n, unsigned char *out)
{
    int i = 0, j, k, best, bestd, o = 0;

    while (i < n) {
        best = 0;
        bestd = 0;
        /* Distances stay within 1..255, so they fit a byte and never equal the 0 that marks a
           literal. */
        for (j = i > 255 ? i - 255 : 0; j < i; j++) {
            /* The match may run past i into the bytes being coded: twelve a's become one literal,
               then distance 1, length 11. */
            for (k = 0; i + k < n && k < 255 && s[j + k] == s[i + k]; k++)
                ;
            if (k > best) {
                best = k;
                bestd = i - j;
            }
        }
        if (best >= 3) {
            out[o++] = bestd;
            out[o++] = best;
            i += best;
        } else {
            out[o++] = 0;
            out[o++] = s[i++];
        }
    }
    return o;
}

int lz_unpack(const unsigned char *in, int n, unsigned char *out)
{
    int i = 0, o = 0, d, len;
    while (i < n) {
        /* The copy must go forward byte by byte, since a match longer than its distance reads
           bytes it has just written. */
        d = in[i++];
        if (d == 0)
            out[o++] = in[i++];
        else
            for (len = in[i++]; len--; o++)
                out[o] = out[o - d];
    }
    return o;
}

unsigned char text[] = "aaaaaaaaaaaabcabcabcabcabcxyz------------------------------end";

int main()
{
    int n, m, i;

    n = rle_pack(text, sizeof text - 1, packed);
    if (n != 2 + 18 + 2 + 4) return 1;
    m = rle_unpack(packed, n, unpacked);
    if (m != sizeof text - 1) return 2;
    for (i = 0; i < m; i++)
        if (unpacked[i] != text[i]) return 3;
    n = lz_pack(text, sizeof text - 1, packed);
    /* Ten literals and three matches, (1, 11), (3, 12) and (1, 29), take two bytes each. */
    if (n != 26) return 4;
    m = lz_unpack(packed, n, unpacked);
    if (m != sizeof text - 1) return 5;
    for (i = 0; i < m; i++)
        if (unpacked[i] != text[i]) return 6;
    return 0;
}
