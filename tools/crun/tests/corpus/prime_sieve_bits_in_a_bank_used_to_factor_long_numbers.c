/* a sieve of Eratosthenes over a bit set kept in a bank, read and written through banked byte
   pointers handed out by a helper; the primes found are listed in a banked table of ints and used
   to factor long numbers into near records of prime and power. */
#define LIMIT 2000
#define BYTES (LIMIT / 8 + 1)

typedef banked unsigned char *bits;

struct factor {
    long prime;
    char power;
};

banked unsigned char composite[BYTES];
banked int primes[320];

bits byte_of(bits set, int n) { return set + (n >> 3); }

int is_set(bits set, int n) { return (*byte_of(set, n) >> (n & 7)) & 1; }

void mark(bits set, int n) { *byte_of(set, n) |= (unsigned char)(1 << (n & 7)); }

int sieve(bits set, banked int *out)
{
    int i, j, n = 0;
    for (i = 0; i < BYTES; i++) set[i] = 0;
    mark(set, 0);
    mark(set, 1);
    for (i = 2; (long)i * i < LIMIT; i++)
        if (!is_set(set, i))
            for (j = i * i; j < LIMIT; j += i) mark(set, j);
    for (i = 2; i < LIMIT; i++)
        if (!is_set(set, i)) out[n++] = i;
    return n;
}

/* splits v into factors; a cofactor left over above the table's square is prime */
int factorise(long v, banked int *table, int count, struct factor near *f)
{
    int k = 0, i;
    for (i = 0; i < count && (long)table[i] * table[i] <= v; i++) {
        if (v % table[i]) continue;
        f[k].prime = table[i];
        f[k].power = 0;
        while (v % table[i] == 0) {
            v /= table[i];
            f[k].power++;
        }
        k++;
    }
    if (v > 1) {
        f[k].prime = v;
        f[k++].power = 1;
    }
    return k;
}

long rebuild(struct factor near *f, int k)
{
    long v = 1;
    int i, p;
    for (i = 0; i < k; i++)
        for (p = 0; p < f[i].power; p++) v *= f[i].prime;
    return v;
}

int main(void)
{
    static const long numbers[] = { 360L, 65536L, 999983L, 1234567L, 3628800L, 2147483L };
    static const char counts[] = { 3, 1, 1, 2, 4, 3 };
    struct factor found[10];
    int n, i, k;
    n = sieve(composite, primes);
    if (n != 303 || primes[n - 1] != 1999 || primes[25] != 101) return 1;
    if (is_set(composite, 1997) || !is_set(composite, 1998)) return 2;
    for (i = 0; i < 6; i++) {
        k = factorise(numbers[i], primes, n, found);
        if (k != counts[i]) return 10 + i;
        if (rebuild(found, k) != numbers[i]) return 20 + i;
    }
    k = factorise(3628800L, primes, n, found);
    if (found[0].prime != 2 || found[0].power != 8 || found[3].prime != 7) return 3;
    k = factorise(1234567L, primes, n, found);
    if (found[0].prime != 127 || found[1].prime != 9721) return 4;
    k = factorise(999983L, primes, n, found);
    if (k != 1 || found[0].prime != 999983L || found[0].power != 1) return 5;
    k = factorise(2147483L, primes, n, found);
    if (found[0].prime != 13 || found[0].power != 2 || found[2].prime != 131) return 6;
    return 0;
}
