/* a string builder and a cipher written with the side effects C programmers rely on: stores
   through stepped pointers, indexes stepped inside subscripts, compound assignments of elements */
struct builder {
    char buf[48];
    int len;
    int overflow;
};

void put_c(struct builder *b, char c)
{
    /* One byte of buf is held back for the terminator, so len stops at 47 and the zero stored
       below still lands inside the array. */
    if (b->len < sizeof b->buf - 1)
        b->buf[b->len++] = c;
    else
        b->overflow++;
    b->buf[b->len] = 0;
}

void put_s(struct builder *b, const char *s)
{
    while (*s)
        put_c(b, *s++);
}

void put_u(struct builder *b, unsigned v)
{
    /* Digits come out lowest first and are sent on from the end; six places hold any 16-bit value
       (65535 needs five). Testing after the division lets 0 still give one digit. */
    char d[6];
    int n = 0;
    do
        d[n++] = '0' + v % 10;
    while ((v /= 10) != 0);
    while (n)
        put_c(b, d[--n]);
}

void xor_crypt(char *dst, const char *src, const char *key, int n)
{
    int k = 0;
    while (n--) {
        *dst++ = *src++ ^ key[k++];
        /* The key wraps as soon as its next character is the terminator, so it must hold at least
           one character. */
        if (!key[k])
            k = 0;
    }
}

int letters[26];

void histogram(const char *s)
{
    char c;
    while ((c = *s++) != 0)
        if (c >= 'a' && c <= 'z')
            letters[c - 'a']++;
        else if (c >= 'A' && c <= 'Z')
            ++letters[c - 'A'];
}

int sums[8];

int main()
{
    struct builder b, *bp = &b;
    char secret[16], back[16];
    int i, j, a[6], *p, *q;

    b.len = b.overflow = 0;
    put_s(bp, "x=");
    put_u(bp, 40000L > 0 ? 40000 : 0);
    put_c(bp, ',');
    put_u(&b, 0);
    if (b.len != 9 || b.buf[2] != '4' || b.buf[8] != '0' || b.buf[9] != 0) return 1;
    for (i = 0; i < 50; i++)
        put_c(&b, 'z');
    /* Nine characters were already there, so 38 of the 50 fit (9 + 38 = 47) and the other 12 are
       only counted. */
    if (b.len != 47 || b.overflow != 12) return 2;
    /* The count of 15 takes in the terminator, which the second pass restores as back[14]. */
    xor_crypt(secret, "attack at dawn", "K6", 15);
    xor_crypt(back, secret, "K6", 15);
    if (back[0] != 'a' || back[13] != 'n' || back[14] != 0 || secret[1] != ('t' ^ '6')) return 3;
    histogram("The Quick brown fox; THE lazy dog.");
    if (letters['t' - 'a'] != 2 || letters['o' - 'a'] != 3 || letters['e' - 'a'] != 2) return 4;
    for (i = 0; i < 6; i++)
        a[i] = i * 10;
    p = a;
    q = a + 3;
    *p++ += *q++;
    *p++ += *q++;
    /* The steps did 0 + 30 and 10 + 40, leaving q on a[5]. */
    if (a[0] != 30 || a[1] != 50 || p != a + 2 || *q != 50) return 5;
    i = 0;
    j = 6;
    sums[i++] += a[--j];
    sums[i++] -= a[--j] + 1;
    /* sums[0] gained a[5] = 50 and sums[1] lost a[4] + 1 = 41. */
    if (i != 2 || j != 4 || sums[0] != 50 || sums[1] != -41) return 6;
    return 0;
}
