/* a sorted symbol table in the old style: K&R definitions, register variables, static
   functions, char ** tables, a shell sort of 120 names by pointer and a binary search */
extern int strcmp_();
static int count;
char pool[1400];
char *names[120];
int values[120];
int order[120];

static int strcmp_(a, b)
register char *a;
register char *b;
{
    while (*a && *a == *b) { a++; b++; }
    return (int)(unsigned char)*a - (unsigned char)*b;
}

/* Writes a letter, the base-7 digits of n with the lowest first, and a capital letter: 5 gives
   "f5N" and 42 gives "q06A". Returns the start of the name, since dst itself moves. */
static char *make_name(dst, n)
char *dst;
int n;
{
    register int k;
    char *start;
    start = dst;
    *dst++ = (char)('a' + n % 26);
    for (k = n; k > 0; k /= 7) *dst++ = (char)('0' + k % 7);
    *dst++ = (char)('A' + (n * 13) % 26);
    *dst++ = 0;
    return start;
}

/* Only idx is reordered; v stays put, so an entry of idx still selects the matching name and
   value. */
void shell_sort(v, idx, n)
char **v;
int *idx;
int n;
{
    register int gap, i, j;
    int t;
    /* For 120 names the gaps are 60, 30, 15, 7, 3 and 1; the last pass is a plain insertion sort,
       which completes the order. */
    for (gap = n / 2; gap > 0; gap /= 2)
        for (i = gap; i < n; i++)
            for (j = i - gap; j >= 0 && strcmp_(v[idx[j]], v[idx[j + gap]]) > 0; j -= gap) {
                t = idx[j];
                idx[j] = idx[j + gap];
                idx[j + gap] = t;
            }
}

/* Needs idx already sorted by strcmp_. Returns the name's index in v, not its place in the order,
   or -1 when absent or when n is 0. */
int lookup(key, v, idx, n)
char *key;
char **v;
int *idx;
int n;
{
    register int lo, hi;
    int mid, c;
    lo = 0;
    hi = n - 1;
    while (lo <= hi) {
        mid = (lo + hi) >> 1;
        c = strcmp_(key, v[idx[mid]]);
        if (c == 0) return idx[mid];
        if (c < 0) hi = mid - 1;
        else lo = mid + 1;
    }
    return -1;
}

int main()
{
    register char *p;
    int i, found;
    char key[12];
    char **pp;
    p = pool;
    for (i = 0; i < 120; i++) {
        names[i] = make_name(p, i * 37 + 5);
        while (*p) p++;
        p++;
        values[i] = i * i;
        order[i] = i;
        count++;
    }
    if (p - pool > 1400) return 1;
    shell_sort(names, order, count);
    /* Equal neighbours fail as well, so this also checks that no name occurs twice. */
    for (i = 1; i < count; i++)
        if (strcmp_(names[order[i - 1]], names[order[i]]) >= 0) return 2;
    found = 0;
    for (i = 0; i < 120; i++) {
        make_name(key, i * 37 + 5);
        if (lookup(key, names, order, count) != i) return 3;
        if (values[lookup(key, names, order, count)] == i * i) found++;
    }
    if (found != 120) return 4;
    /* 4 is not of the form i * 37 + 5, so this name was never entered. */
    make_name(key, 4);
    if (lookup(key, names, order, count) != -1) return 5;
    pp = names;
    pp += 119;
    if (strcmp_(*pp, names[119]) || **pp != 'a' + (119 * 37 + 5) % 26) return 6;
    if (*(*(names + 3) + 1) != names[3][1]) return 7;
    return 0;
}
