/* an index of pointers into a record table, sorted by two keys with a shell sort that swaps
   pointers only, then searched and walked */
struct rec {
    char name[10];
    unsigned char age;
    long salary;
};

struct rec staff[7] = {
    { "Wozniak", 73, 99000L }, { "Mensch", 79, 87000L }, { "Peddle", 86, 87000L },
    { "Kay", 80, 120000L }, { "Lamport", 82, 87000L }, { "Hopper", 85, 45000L }, { "Allen", 65, 150000L }
};

struct rec *by_pay[7];

/* The zero byte of a shorter b counts as a difference, so testing *a alone is enough to stop at
   the end. */
int name_cmp(const char *a, const char *b)
{
    while (*a && *a == *b)
        a++, b++;
    return *a - *b;
}

/* higher salary first; equal salaries by name */
int before(struct rec *a, struct rec *b)
{
    /* The salaries are compared, not subtracted: 87000 - 45000 is 42000, which does not fit a
       two-byte int result. */
    if (a->salary != b->salary)
        return a->salary > b->salary;
    return name_cmp(a->name, b->name) < 0;
}

/* Reorders only the pointers in v. For n = 7 the gaps are 3 and 1, and the last pass is a plain
   insertion sort, so the order is complete. */
void shell_sort(struct rec **v, int n)
{
    int gap, i, j;
    struct rec *t;

    /* j must be signed, as it drops below zero at the front; j >= 0 is tested before v[j] is read. */
    for (gap = n / 2; gap > 0; gap /= 2)
        for (i = gap; i < n; i++)
            for (j = i - gap; j >= 0 && before(v[j + gap], v[j]); j -= gap) {
                t = v[j];
                v[j] = v[j + gap];
                v[j + gap] = t;
            }
}

long total(struct rec **v, int n, unsigned char min_age)
{
    long t = 0;
    struct rec **end = v + n;
    while (v < end) {
        if ((*v)->age >= min_age)
            t += (*v)->salary;
        v++;
    }
    return t;
}

/* Scans from the front, so it does not depend on the sort order; -1 means no such name. */
int rank_of(struct rec **v, int n, const char *name)
{
    struct rec **p;
    for (p = v; p < v + n; p++)
        if (!name_cmp((*p)->name, name))
            return p - v;
    return -1;
}

int main()
{
    int i;

    for (i = 0; i < 7; i++)
        by_pay[i] = &staff[i];
    shell_sort(by_pay, 7);
    if (by_pay[0] != &staff[6] || by_pay[1]->name[0] != 'K') return 1;
    if (rank_of(by_pay, 7, "Lamport") != 3 || rank_of(by_pay, 7, "Mensch") != 4) return 2;
    if (rank_of(by_pay, 7, "Peddle") != 5 || by_pay[6]->age != 85) return 3;
    if (rank_of(by_pay, 7, "Babbage") != -1) return 4;
    if (total(by_pay, 7, 80) != 120000L + 87000L * 2 + 45000L) return 5;
    if (total(by_pay + 1, 2, 0) != 219000L) return 6;
    for (i = 1; i < 7; i++)
        if (before(by_pay[i], by_pay[i - 1])) return 7;
    /* The table itself has not moved: Wozniak is still staff[0] but is third by pay. */
    if (staff[0].name[0] != 'W' || *by_pay[2]->name != 'W') return 8;
    return 0;
}
