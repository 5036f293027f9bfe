/* a generic insertion sort and a binary search over records, keyed by compare callbacks */
struct part {
    char code[6];
    int stock;
    long price;
};

struct part parts[6] = {
    { "R10K", 500, 2L },
    { "C100N", 1200, 3L },
    { "LM358", 40, 45L },
    { "BC547", 300, 8L },
    { "NE555", 75, 30L },
    { "1N4148", 900, 1L }
};

void swap_bytes(char *a, char *b, int n)
{
    char t;
    while (n--) {
        t = *a;
        *a++ = *b;
        *b++ = t;
    }
}

/* Sinks each record towards the front by swapping neighbours byte by byte, so no buffer for a
   whole record is needed. Only a result above 0 causes a swap, which keeps equal records in their
   order. */
void isort(void *base, int n, int size, int (*cmp)(void *, void *))
{
    char *b = base;
    int i, j;

    for (i = 1; i < n; i++)
        for (j = i; j > 0 && cmp(b + (j - 1) * size, b + j * size) > 0; j--)
            swap_bytes(b + (j - 1) * size, b + j * size, size);
}

/* The records must already be sorted by the same cmp, which receives the key as its first
   argument. With duplicates it returns whichever match it probes first; with n of 0 the loop is
   skipped and the result is 0. */
void *bsearch_(void *key, void *base, int n, int size, int (*cmp)(void *, void *))
{
    int lo = 0, hi = n - 1, mid, r;
    char *b = base;

    while (lo <= hi) {
        mid = (lo + hi) >> 1;
        r = (*cmp)(key, b + mid * size);
        if (r == 0)
            return b + mid * size;
        if (r < 0)
            hi = mid - 1;
        else
            lo = mid + 1;
    }
    return 0;
}

/* The result is the difference at the first mismatch, so only its sign matters to the callers. */
int by_code(void *a, void *b)
{
    char *x = ((struct part *)a)->code, *y = ((struct part *)b)->code;
    while (*x && *x == *y)
        x++, y++;
    return *x - *y;
}

int by_value(void *a, void *b)
{
    struct part *p = a, *q = b;
    /* price is long, so the product is computed as a long and not in 2-byte int arithmetic. */
    long va = p->price * p->stock, vb = q->price * q->stock;
    return va < vb ? -1 : va > vb;
}

/* Compares instead of subtracting: 32000 - (-32000) would not fit in a 2-byte int. */
int by_int(void *a, void *b)
{
    int x = *(int *)a, y = *(int *)b;
    return x < y ? -1 : x > y;
}

int nums[9] = { 9, -3, 300, 0, -32000, 32000, 7, 7, -1 };

int main()
{
    struct part key, *p;
    int i, k;

    isort(parts, 6, sizeof(struct part), by_code);
    if (parts[0].code[0] != '1' || parts[5].code[0] != 'R') return 1;
    for (i = 1; i < 6; i++)
        if (by_code(&parts[i - 1], &parts[i]) >= 0) return 2;
    key.code[0] = 'L'; key.code[1] = 'M'; key.code[2] = '3'; key.code[3] = '5';
    key.code[4] = '8'; key.code[5] = 0;
    p = bsearch_(&key, parts, 6, sizeof parts[0], by_code);
    if (!p || p->stock != 40) return 3;
    /* The key is now LX358, which sorts between LM358 and NE555 and matches no record. */
    key.code[1] = 'X';
    if (bsearch_(&key, parts, 6, sizeof parts[0], by_code)) return 4;
    isort(parts, 6, sizeof(struct part), by_value);
    if (parts[0].price * parts[0].stock != 900) return 5;
    if (parts[5].code[0] != 'C' || parts[4].code[0] != 'B') return 6;
    isort(nums, 9, sizeof(int), by_int);
    if (nums[0] != -32000 || nums[8] != 32000 || nums[7] != 300 || nums[4] != 7) return 7;
    k = 7;
    /* The size expression works out to sizeof(int). The sorted array holds 7 at indexes 4 and 5,
       and the first probe, (0 + 8) >> 1, lands on 4. */
    if ((int *)bsearch_(&k, nums, 9, 2 * sizeof(char) * sizeof(int) / 2, by_int) - nums < 4) return 8;
    return 0;
}
