/* a table of strings sorted, searched and walked through "banked char **" cursors, as a
   command line's arguments are: the pointers the cursor reaches keep the model's own size,
   read, written and stepped over as such. */
char *names[] = { "pear", "fig", "apple", "quince", "kiwi", 0 };
char *found;

int same(char *s, char *t)
{
    while (*s && *s == *t) {
        s++;
        t++;
    }
    return *s == *t;
}

int before(char *s, char *t)
{
    while (*s && *s == *t) {
        s++;
        t++;
    }
    return *s < *t;
}

int count(banked char **argv)
{
    int n = 0;
    while (*argv++ != 0) n++;
    return n;
}

void sort(banked char **v, int n)
{
    int i, j;
    char *t;
    for (i = 0; i < n - 1; i++)
        for (j = 0; j < n - 1 - i; j++)
            if (before(v[j + 1], v[j])) {
                t = v[j];
                v[j] = v[j + 1];
                v[j + 1] = t;
            }
}

int letters(banked char **argv)
{
    int n = 0;
    char *w;
    while ((w = *argv++) != 0)
        while (*w++) n++;
    return n;
}

int find(banked char **v, char *key)
{
    banked char **p;
    for (p = v; *p != 0; p++)
        if (same(*p, key)) {
            found = *p;
            return (int)(p - v);
        }
    return -1;
}

int main()
{
    banked char **rest = names;
    int n = count(names);
    if (n != 5) return 1;
    if (letters(names) != 22) return 2;
    sort(names, n);
    if (!same(names[0], "apple") || !same(names[1], "fig") || !same(names[2], "kiwi")) return 3;
    if (!same(names[3], "pear") || !same(names[4], "quince") || names[5] != 0) return 4;
    if (find(names, "kiwi") != 2 || found != names[2]) return 5;
    if (find(names, "plum") != -1) return 6;
    rest += 3;
    if (letters(rest) != 10 || *rest != names[3]) return 7;
    if (rest[-1] != names[2] || rest[-3] != names[0]) return 8;
    return 0;
}
