/* little-endian byte bignums: add, full multiply, divide by a small number, to decimal */
#define NB 10

struct big {
    unsigned char d[NB];
    int len;
};

void big_set(struct big *b, unsigned long v)
{
    int i;
    for (i = 0; i < NB; i++) {
        b->d[i] = v & 0xFF;
        v >>= 8;
    }
    b->len = NB;
}

void big_add(struct big *r, struct big *a, struct big *b)
{
    /* The carry out of the top byte is dropped, so sums wrap at NB bytes. Each index is read
       before it is written, so r may be a or b. */
    unsigned carry = 0;
    int i;
    for (i = 0; i < NB; i++) {
        /* unsigned char + unsigned char stays a char here: widen one at a time */
        carry += a->d[i];
        carry += b->d[i];
        r->d[i] = carry;
        carry >>= 8;
    }
}

/* Schoolbook multiplication, cut off at NB bytes. The product is built in t because r may be one
   of the factors, as in the factorial loop of main. */
void big_mul(struct big *r, struct big *a, struct big *b)
{
    unsigned char t[NB];
    unsigned long acc;
    int i, j;

    for (i = 0; i < NB; i++)
        t[i] = 0;
    for (i = 0; i < NB; i++) {
        acc = 0;
        for (j = 0; i + j < NB; j++) {
            /* The largest value is 255 * 255 + 255 + 255 = 65535, so the carry kept after the
               shift fits in a byte. */
            acc += (unsigned long)a->d[i] * b->d[j] + t[i + j];
            t[i + j] = (unsigned char)acc;
            acc >>= 8;
        }
    }
    for (i = 0; i < NB; i++)
        r->d[i] = t[i];
}

/* divides in place by a small divisor, returns the remainder */
int big_divsmall(struct big *a, int div)
{
    unsigned rem = 0;
    int i;
    for (i = NB - 1; i >= 0; i--) {
        /* rem is below div, so the quotient fits in a byte: for 10 the worst case is 9 * 256 + 255
           = 2559, giving 255. div must not be zero. */
        rem = (rem << 8) | a->d[i];
        a->d[i] = rem / div;
        rem %= div;
    }
    return rem;
}

int big_zero(struct big *a)
{
    int i;
    for (i = 0; i < NB; i++)
        if (a->d[i])
            return 0;
    return 1;
}

/* Divides a copy, so the number passed in survives. Digits come out lowest first and are turned
   round through tmp; the do loop runs once even for zero, which gives "0". */
char *big_dec(struct big *a, char *buf)
{
    char tmp[40];
    int n = 0;
    char *o = buf;
    struct big w;
    int i;

    for (i = 0; i < NB; i++)
        w.d[i] = a->d[i];
    do {
        tmp[n++] = '0' + big_divsmall(&w, 10);
    } while (!big_zero(&w));
    while (n)
        *o++ = tmp[--n];
    *o = 0;
    return buf;
}

int same(const char *a, const char *b)
{
    for (; *a == *b; a++, b++)
        if (!*a)
            return 1;
    return 0;
}

struct big x, y, z;
char text[48];

int main()
{
    int i;

    big_set(&x, 4000000000L);
    big_set(&y, 4000000000L);
    big_add(&z, &x, &y);
    if (!same(big_dec(&z, text), "8000000000")) return 1;
    big_mul(&z, &x, &y);
    if (!same(big_dec(&z, text), "16000000000000000000")) return 2;
    big_set(&x, 1);
    /* Builds 20! in x, which is both factor and result. */
    for (i = 1; i <= 20; i++) {
        big_set(&y, i);
        big_mul(&x, &x, &y);
    }
    if (!same(big_dec(&x, text), "2432902008176640000")) return 3;
    big_set(&x, 0);
    if (!same(big_dec(&x, text), "0")) return 4;
    return 0;
}
