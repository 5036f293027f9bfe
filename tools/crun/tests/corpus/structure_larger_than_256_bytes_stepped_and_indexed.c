/* structures larger than 256 bytes: pointer steps, differences, indexes and members past 255 */
struct big {
    char head[250];
    int mid;               /* 250 */
    long far_long;         /* 252 */
    char tail[300];        /* 256 */
    unsigned int last;     /* 556 */
};

struct big arr[5];

int step_through(struct big *p, int n)
{
    int k;
    struct big *end;
    end = p + n;
    k = 0;
    for (; p < end; p++) {
        p->mid = k;
        p->far_long = (long)k * 100000L;
        p->tail[299] = (char)k;
        /* Needs the unsigned member: 60000 is beyond a signed 16-bit int. */
        p->last = 60000 + k;
        k++;
    }
    /* Counts from arr, not from the p passed in, so the result equals n only when p was arr. */
    return (int)(end - arr);
}

long read_back(struct big *base, int i)
{
    struct big *q;
    q = &base[i];
    q->far_long += 5;
    q->last++;
    q->tail[299] += 10;
    /* far_long is a long, so the whole sum is worked out in long; for i = 3 it is 300005 + 60004 +
       13 + 3. */
    return q->far_long + q->last + q->tail[299] + base[i].mid;
}

int main()
{
    struct big *p, *q;
    int i;
    long s;
    /* 250 + 2 + 4 + 300 + 2 = 558 holds with two-byte ints, four-byte longs and no padding. */
    if (sizeof(struct big) != 558) return 1;
    if (step_through(arr, 5) != 5) return 2;
    p = arr;
    q = &arr[4];
    if (q - p != 4) return 3;
    if ((char *)q - (char *)p != 4 * 558) return 4;
    p += 2;
    if (p->mid != 2 || (p - 1)->mid != 1 || p[1].mid != 3 || p[-2].last != 60000) return 5;
    s = 0;
    for (i = 0; i < 5; i++) s += read_back(arr, i);
    /* far_long sum 1000000 + 25; last 300010 + 5 + 5; tail 10+11+12+13+14; mid 10 */
    if (s != 1000025L + 300015L + 60 + 10) return 6;
    q = arr + 4;
    q--;
    --q;
    if (q->mid != 2) return 7;
    q -= 2;
    if (q != arr) return 8;
    i = 3;
    if (arr[i].tail[299] != 13 || arr[i].far_long != 300005L) return 9;
    /* The members lie 3 * 558 = 1674 bytes apart, and the difference counts two-byte ints: 837 = 3
       * 279. */
    if (&arr[i].last - &arr[0].last != 3 * 279) return 10;
    return 0;
}
