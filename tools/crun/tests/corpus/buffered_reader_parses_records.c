/* A buffered reader over a text in memory: small refills, a look-ahead character, numbers and
   words read into an array of records, then walks over the records with p++->m. */
struct reader {
    char *src;
    int srclen;
    int srcpos;
    char buf[8];
    int pos;
    int len;
    /* Counts every call of refill, including those that find the text exhausted. */
    int refills;
};

struct rec {
    int value;
    char digits;
    char kind;
    long square;
};

struct rec recs[10];
int nrecs;

/* Loads up to five characters and returns how many, 0 at the end of the text. It overwrites buf
   and resets pos, so it may run only once everything buffered has been consumed. */
int refill(struct reader *r)
{
    int n;
    n = 0;
    while (n < 5 && r->srcpos < r->srclen) r->buf[n++] = r->src[r->srcpos++];
    r->pos = 0;
    r->len = n;
    r->refills++;
    return n;
}

int peekc(struct reader *r)
{
    /* Refills only when the buffer is used up, and leaves pos alone so the same character can be
       read again. */
    if (r->pos >= r->len && refill(r) == 0) return -1;
    return (int)r->buf[r->pos];
}

int getc_(struct reader *r)
{
    if (r->pos >= r->len && refill(r) == 0) return -1;
    return (int)r->buf[r->pos++];
}

int is_digit(int c)
{
    return c >= '0' && c <= '9';
}

int read_records(struct reader *r)
{
    struct rec *p;
    int c;
    p = recs;
    /* p and nrecs advance together, so nrecs must be 0 on entry; the limit of 10 keeps p inside
       recs. */
    while ((c = peekc(r)) != -1 && nrecs < 10) {
        if (is_digit(c)) {
            p->value = 0;
            p->digits = 0;
            p->kind = 'n';
            while (is_digit(peekc(r))) {
                p->value = p->value * 10 + (getc_(r) - '0');
                p->digits++;
            }
            /* Widened before multiplying: 7890 squared is 62252100, far beyond a 16-bit int. */
            p->square = (long)p->value * p->value;
            p++;
            nrecs++;
        } else if (c >= 'a' && c <= 'z') {
            p->value = 0;
            p->digits = 0;
            p->kind = 'w';
            /* c is refreshed by a peek on each pass, so the character that ends the word stays in
               the reader for the outer loop. */
            while ((c = peekc(r)) >= 'a' && c <= 'z') {
                p->value += getc_(r);
                ++p->digits;
            }
            p->square = 0L;
            p++;
            nrecs++;
        } else {
            /* Separators must be consumed here, or the outer loop would peek at the same character
               forever. */
            getc_(r);
        }
    }
    return nrecs;
}

char text[] = "12 ab 345,6\n7890 xyz 0";

int main()
{
    struct reader rd;
    struct reader *r;
    struct rec *p, *end;
    int words, numbers, digits;
    long sum;
    r = &rd;
    r->src = text;
    /* Leaves out the terminating zero, so the reader ends after 22 characters. */
    r->srclen = sizeof(text) - 1;
    r->srcpos = 0;
    r->pos = r->len = 0;
    r->refills = 0;
    if (read_records(r) != 7) return 1;
    /* Five refills deliver the 22 characters. The digit loop then meets the end after the last 0,
       and the outer loop asks once more, which makes seven. */
    if (rd.refills != 7) return 2;
    p = recs;
    end = recs + nrecs;
    words = numbers = digits = 0;
    sum = 0L;
    while (p < end) {
        digits += p->digits;
        if (p->kind == 'w') {
            words++;
            p++;
        } else {
            numbers++;
            /* The member is read from the current record before p moves on. */
            sum += p++->square;
        }
    }
    if (words != 2 || numbers != 5) return 3;
    if (digits != 16) return 4;
    if (sum != 144L + 119025L + 36L + 62252100L + 0L) return 5;
    p = recs;
    if (p++->value != 12 || p->value != 'a' + 'b') return 6;
    if ((p + 1)->value != 345) return 7;
    p = end;
    /* p steps back from one past the end to the last record, so p[-1] is the word before it. */
    if ((--p)->value != 0 || p[-1].value != 'x' + 'y' + 'z') return 8;
    return 0;
}
