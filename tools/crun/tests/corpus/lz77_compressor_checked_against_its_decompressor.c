/* an LZ77 compressor with a hash of three-byte prefixes and chains, a bit-level writer and
   reader for its tokens, and the decompressor, checked against each other on several inputs */
#define N 160
#define WINDOW 512
/* A match token costs 15 bits and three literals cost 27, so even the shortest match saves space. */
#define MINMATCH 3
/* The longest match is MINMATCH plus 31, the largest value the 5-bit length field holds; WINDOW is
   likewise tied to the 9-bit distance field, so change these together with the token format. */
#define MAXMATCH 34
#define HASHSIZE 128

struct bitio {
    unsigned char *buf;
    unsigned int pos;        /* in bits */
    unsigned int limit;      /* in bytes */
    /* Once set it stays set, so callers may test it after a run of calls. */
    int overflow;
};

unsigned char input[N];
unsigned char packed[320];
unsigned char output[N];

/* Writes the highest of the count bits first. Position 10, for instance, selects byte 1 and mask
   0x20. Zero bits are cleared explicitly, so the buffer needs no clearing beforehand. */
void put_bits(struct bitio *b, unsigned int value, int count)
{
    int i;
    unsigned int byte;
    unsigned char mask;
    for (i = count - 1; i >= 0; i--) {
        byte = b->pos >> 3;
        if (byte >= b->limit) { b->overflow = 1; return; }
        mask = (unsigned char)(0x80 >> (b->pos & 7));
        if ((value >> i) & 1) b->buf[byte] |= mask;
        else b->buf[byte] &= (unsigned char)~mask;
        b->pos++;
    }
}

unsigned int get_bits(struct bitio *b, int count)
{
    unsigned int v;
    unsigned int byte;
    v = 0;
    while (count--) {
        byte = b->pos >> 3;
        if (byte >= b->limit) { b->overflow = 1; return 0; }
        v = (v << 1) | ((b->buf[byte] >> (7 - (b->pos & 7))) & 1);
        b->pos++;
    }
    return v;
}

/* Different prefixes may share a hash; that costs only time, because compress compares the actual
   bytes. */
int hash3(unsigned char *p)
{
    return ((p[0] << 5) ^ (p[1] << 2) ^ p[2]) & (HASHSIZE - 1);
}

/* tokens: 0 + 8 bits literal; 1 + 9 bits distance-1 + 5 bits length-3 */
unsigned int compress(unsigned char *src, int n, unsigned char *dst, unsigned int cap, int *tokens)
{
    int head[HASHSIZE];
    int prev[N];
    struct bitio b;
    int i, h, cand, best_len, best_dist, len, chain, k;
    b.buf = dst; b.pos = 0; b.limit = cap; b.overflow = 0;
    for (i = 0; i < HASHSIZE; i++) head[i] = -1;
    *tokens = 0;
    i = 0;
    while (i < n) {
        best_len = 0;
        best_dist = 0;
        if (i + MINMATCH <= n) {
            h = hash3(src + i);
            cand = head[h];
            chain = 0;
            /* Chains run from the newest position to older ones, so the first candidate beyond the
               window ends the search. The limit of four trades compression for time. */
            while (cand >= 0 && i - cand <= WINDOW && chain < 4) {
                len = 0;
                while (len < MAXMATCH && i + len < n && src[cand + len] == src[i + len]) len++;
                /* The strict comparison keeps the nearest candidate when lengths tie. */
                if (len > best_len) { best_len = len; best_dist = i - cand; }
                cand = prev[cand];
                chain++;
            }
        }
        if (best_len >= MINMATCH) {
            put_bits(&b, 1, 1);
            put_bits(&b, (unsigned int)(best_dist - 1), 9);
            put_bits(&b, (unsigned int)(best_len - MINMATCH), 5);
        } else {
            best_len = 1;
            put_bits(&b, 0, 1);
            put_bits(&b, src[i], 8);
        }
        (*tokens)++;
        /* Each position the token covers enters its chain, not just the first, so later matches
           can start inside it. The last two positions have no full prefix and are left out. */
        for (k = 0; k < best_len; k++) {
            if (i + MINMATCH <= n) {
                h = hash3(src + i);
                prev[i] = head[h];
                head[h] = i;
            }
            i++;
        }
    }
    if (b.overflow) return 0;
    return b.pos;
}

int decompress(unsigned char *src, unsigned int bits, unsigned char *dst, int cap)
{
    struct bitio b;
    int out, dist, len;
    b.buf = src; b.pos = 0; b.limit = (bits + 7) >> 3; b.overflow = 0;
    out = 0;
    while (b.pos < bits) {
        if (get_bits(&b, 1)) {
            dist = (int)get_bits(&b, 9) + 1;
            len = (int)get_bits(&b, 5) + MINMATCH;
            if (dist > out || out + len > cap) return -1;
            /* Copying forward one byte at a time is required, since a distance shorter than the
               length reads bytes this loop has just written. */
            while (len--) { dst[out] = dst[out - dist]; out++; }
        } else {
            if (out >= cap) return -1;
            dst[out++] = (unsigned char)get_bits(&b, 8);
        }
        if (b.overflow) return -2;
    }
    return out;
}

unsigned long seed;
unsigned char rnd(void)
{
    seed = seed * 1103515245L + 12345L;
    return (unsigned char)(seed >> 16);
}

/* Returns the token count, or -1 if packing fails, -2 for a wrong length and -3 for differing
   bytes. */
int roundtrip(int kind, int n, unsigned int cap, unsigned int *bits_out)
{
    int i, tokens, got;
    unsigned int bits;
    char *text;
    text = "the quick brown fox jumps over the lazy dog; ";
    for (i = 0; i < n; i++) {
        switch (kind) {
        case 0: input[i] = (unsigned char)text[i % 45]; break;
        case 1: input[i] = rnd(); break;
        case 2: input[i] = (unsigned char)(i / 50); break;
        case 3: input[i] = (unsigned char)(rnd() & 3); break;
        default: input[i] = 0;
        }
    }
    bits = compress(input, n, packed, cap, &tokens);
    *bits_out = bits;
    if (bits == 0) return -1;
    /* Wipes the result of the previous call, which could otherwise hide missing output. */
    for (i = 0; i < N; i++) output[i] = 0x55;
    got = decompress(packed, bits, output, N);
    if (got != n) return -2;
    for (i = 0; i < n; i++) if (output[i] != input[i]) return -3;
    return tokens;
}

int main()
{
    unsigned int bits;
    seed = 1;
    /* 40 literals and 6 matches: 40 * 9 + 6 * 15 = 450 bits. */
    if (roundtrip(0, N, sizeof(packed), &bits) != 46 || bits != 450) return 1;
    if (roundtrip(1, 100, 80, &bits) != -1) return 2;         /* 900 bits do not fit 80 bytes */
    /* Each run of 50 takes a literal and matches of 34 and 15; the final ten bytes take a literal
       and a match of 9. That is 4 * 9 + 7 * 15 = 141 bits. */
    if (roundtrip(2, N, sizeof(packed), &bits) != 11 || bits != 141) return 3;
    if (roundtrip(3, 120, sizeof(packed), &bits) != 56 || bits != 666) return 4;
    if (roundtrip(1, 60, sizeof(packed), &bits) != 60 || bits != 60 * 9) return 5;   /* random bytes stay literals */
    if (roundtrip(4, 1, sizeof(packed), &bits) != 1 || bits != 9) return 6;
    return 0;
}
