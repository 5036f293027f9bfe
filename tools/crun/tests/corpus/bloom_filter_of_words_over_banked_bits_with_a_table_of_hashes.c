/* a Bloom filter for a spelling checker: a bit array of 512 bits lies in a bank and is set and
   tested through three hash functions kept in a table; known words always test present, and the
   count of set bits is checked against a recount through a banked cursor. */
#define NBITS 512
#define NHASH 3

typedef unsigned (*hash_fn)(char *);

banked unsigned char bits[NBITS / 8];

unsigned h_sum(char *s)
{
    unsigned h = 0;
    while (*s) h = (h * 33 + (unsigned char)*s++) & 0xFFFF;
    return h;
}

unsigned h_rotate(char *s)
{
    unsigned h = 0x5A5A;
    while (*s) {
        h = ((h << 5) | (h >> 11)) & 0xFFFF;
        h ^= (unsigned char)*s++;
    }
    return h;
}

unsigned h_fnv(char *s)
{
    unsigned long h = 2166136261UL;
    while (*s) {
        h ^= (unsigned char)*s++;
        h = (h * 16777619UL) & 0xFFFFFFFFUL;
    }
    return (unsigned)(h >> 16) & 0xFFFF;
}

hash_fn hashes[NHASH] = { h_sum, h_rotate, h_fnv };

void set_bit(banked unsigned char *b, unsigned n) { b[n >> 3] |= 1 << (n & 7); }
int get_bit(banked unsigned char *b, unsigned n) { return (b[n >> 3] >> (n & 7)) & 1; }

void add(char *word)
{
    int i;
    for (i = 0; i < NHASH; i++) set_bit(bits, hashes[i](word) % NBITS);
}

int maybe(char *word)
{
    hash_fn *h;
    for (h = hashes; h < hashes + NHASH; h++)
        if (!get_bit(bits, (*h)(word) % NBITS)) return 0;
    return 1;
}

int popcount(banked unsigned char *b, int n)
{
    int count = 0;
    unsigned char v;
    while (n--) {
        for (v = *b++; v; v >>= 1) count += v & 1;
    }
    return count;
}

char *known[] = { "bank", "byte", "carry", "decimal", "index", "jump", "page", "stack",
                  "vector", "zero", 0 };
char *others[] = { "banks", "bite", "cary", "x", "interrupt", "overflow", 0 };

int main(void)
{
    char **w;
    int set = 0, hits = 0, i;
    for (i = 0; i < NBITS / 8; i++) bits[i] = 0;
    for (w = known; *w; w++) add(*w);
    for (w = known; *w; w++)
        if (!maybe(*w)) return 1;
    for (i = 0; i < NBITS; i++) set += get_bit(bits, i);
    if (set != popcount(bits, NBITS / 8) || set > 30 || set < 20) return 2;
    if (set != 28) return 3;
    for (w = others; *w; w++) hits += maybe(*w);
    if (hits != 0) return 4;
    if (h_sum("ab") != 97 * 33 + 98 || h_fnv("") != 0x811C) return 5;
    if (h_rotate("a") != (((0x5A5AU << 5) | (0x5A5AU >> 11)) & 0xFFFF ^ 'a')) return 6;
    return 0;
}
