/* pseudo-random generators of 16 and 32 bits (xorshift, a linear congruential one, a Galois
   LFSR), a Fisher-Yates shuffle driven by them and a chi-square style bucket check */
struct rng {
    unsigned long state;
    unsigned lfsr;
    long draws;
};

unsigned long xorshift32(struct rng *r)
{
    unsigned long x = r->state;
    /* The masks drop bits shifted above bit 31, so the sequence stays the same where long is wider
       than 32 bits. The right shift needs none. */
    x ^= (x << 13) & 0xFFFFFFFFL;
    x ^= x >> 17;
    x ^= (x << 5) & 0xFFFFFFFFL;
    r->draws++;
    /* A state of 0 would produce 0 forever, so the seed must be nonzero. */
    return r->state = x;
}

unsigned long lcg(unsigned long *seed)
{
    *seed = (*seed * 1103515245L + 12345) & 0xFFFFFFFFL;
    return (*seed >> 16) & 0x7FFF;
}

unsigned lfsr_step(struct rng *r)
{
    unsigned lsb = r->lfsr & 1;
    r->lfsr = (r->lfsr >> 1) & 0x7FFF;
    /* The bit shifted out decides whether the feedback mask is applied: 0xACE1 is odd, so it
       becomes 0x5670 and then 0xE270. */
    if (lsb)
        r->lfsr ^= 0xB400;
    return r->lfsr;
}

/* a number below n without the bias of a plain remainder */
int below(struct rng *r, int n)
{
    /* limit is a multiple of n, so each remainder is equally frequent below it, and draws from
       limit up are repeated. For n = 8 only the top 7 values are rejected. n must be positive. */
    unsigned long limit = 0xFFFFFFFFL - 0xFFFFFFFFL % n, v;
    do
        v = xorshift32(r);
    while (v >= limit);
    return (int)(v % n);
}

void shuffle(struct rng *r, unsigned char *a, int n)
{
    int i, j;
    unsigned char t;
    for (i = n - 1; i > 0; i--) {
        /* j may equal i, which leaves the element in place. Position i is final after the swap, as
           later passes only touch lower ones. */
        j = below(r, i + 1);
        t = a[i];
        a[i] = a[j];
        a[j] = t;
    }
}

int main()
{
    struct rng r;
    unsigned long seed = 1;
    unsigned char deck[52];
    int buckets[8], i, period;
    unsigned start;

    r.state = 2463534242L;
    r.lfsr = 0xACE1;
    r.draws = 0;
    if (xorshift32(&r) != 723471715L) return 1;
    if (xorshift32(&r) != 2497366906L) return 2;
    if (lcg(&seed) != 16838 || lcg(&seed) != 5758) return 3;
    start = r.lfsr;
    for (period = 0; period < 1000; period++)
        lfsr_step(&r);
    if (r.lfsr != 31884 || start != 0xACE1) return 4;
    for (i = 0; i < 52; i++)
        deck[i] = i;
    shuffle(&r, deck, 52);
    for (i = 0; i < 8; i++)
        buckets[i] = 0;
    for (i = 0; i < 52; i++)
        buckets[deck[i] & 7]++;
    /* This holds for any order of the deck, as long as no card is lost or doubled: 52 = 6 * 8 + 4,
       so remainders 0 to 3 occur 7 times and the others 6. */
    if (buckets[0] != 7 || buckets[7] != 6) return 5;
    /* The buckets still hold the 52 cards, so the counts average 852 / 8 = 106.5. */
    for (i = 0; i < 800; i++)
        buckets[below(&r, 8)]++;
    for (i = 0; i < 8; i++)
        if (buckets[i] < 60 || buckets[i] > 150) return 6;
    return 0;
}
