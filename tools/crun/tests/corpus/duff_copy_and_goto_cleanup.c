/* Duff's device for an unrolled copy, a do-while with continue, and goto-based cleanup of
   a parser that claims and releases resources */
void duff_copy(char *to, const char *from, int count)
{
    int n;
    /* A count of 0 would otherwise enter at case 0 and copy eight bytes. */
    if (count <= 0)
        return;
    /* Passes are rounded up because the first may be partial: for count 10, n is 2, entry at case
       2 copies two bytes and the second pass copies eight. */
    n = (count + 7) / 8;
    switch (count % 8) {
    case 0: do { *to++ = *from++;
    case 7:      *to++ = *from++;
    case 6:      *to++ = *from++;
    case 5:      *to++ = *from++;
    case 4:      *to++ = *from++;
    case 3:      *to++ = *from++;
    case 2:      *to++ = *from++;
    case 1:      *to++ = *from++;
            } while (--n > 0);
    }
}

int claimed, released;
int claim() { return ++claimed; }
void release() { released++; }

/* reads "key=value;" pairs; returns the sum of the values, or a negative error */
int parse(const char *s)
{
    int r1, r2, sum = 0, v, err = 0;

    r1 = claim();
    if (!*s) {
        err = -1;
        /* Only the first claim has been made here, so the jump skips the release that pairs with
           the second. */
        goto out1;
    }
    r2 = claim();
    while (*s) {
        while (*s >= 'a' && *s <= 'z')
            s++;
        if (*s++ != '=') {
            err = -2;
            goto out2;
        }
        for (v = 0; *s >= '0' && *s <= '9'; s++)
            v = v * 10 + *s - '0';
        /* The last pair may end with the string instead of a semicolon. */
        if (*s != ';' && *s) {
            err = -3;
            goto out2;
        }
        if (*s)
            s++;
        sum += v;
    }
/* The labels fall through in reverse order of claiming, so success and late errors release both
   claims. */
out2:
    release();
out1:
    release();
    /* On the empty-string path r2 is never set, but err is nonzero there and the sum is not
       evaluated. */
    return err ? err : sum + (r2 - r1) * 0;
}

int count_odd_digits(const char *s)
{
    int n = 0;
    do {
        /* In a do-while, continue jumps to the condition, so s still advances and the terminating
           zero still ends the loop. */
        if (*s < '0' || *s > '9')
            continue;
        if ((*s - '0') % 2 == 0)
            continue;
        n++;
    } while (*s++);
    return n;
}

char src[40] = "0123456789abcdefghijklmnopqrstuvwxyzABC";
char dst[40];

int main()
{
    int len;

    /* These lengths enter the switch at all eight cases, and stopping at 39 leaves dst[len] inside
       the array for the overrun check. */
    for (len = 0; len <= 39; len++) {
        int i;
        for (i = 0; i < 40; i++)
            dst[i] = '.';
        duff_copy(dst, src, len);
        for (i = 0; i < len; i++)
            if (dst[i] != src[i]) return 1;
        if (dst[len] != '.') return 2;
    }
    if (parse("a=1;bb=20;ccc=300") != 321 || claimed != 2 || released != 2) return 3;
    if (parse("") != -1 || claimed != 3 || released != 3) return 4;
    if (parse("a=1;b:2") != -2 || released != 5) return 5;
    if (parse("a=1x") != -3) return 6;
    if (count_odd_digits("a1b2c3d45") != 3 || count_odd_digits("") != 0) return 7;
    return 0;
}
