/* a menu reads its labels from a table of pointers to constant strings and its widths
   from a constant table; the tables are walked through plain and banked pointers, and
   a banked copy of the chosen label is compared with the constant one. */
const char *const labels[5] = { "load", "save", "options", "credits", "quit" };
const int widths[5] = { 4, 4, 7, 7, 4 };
const char title[] = "MAIN MENU";
banked char chosen[12];

int length(const char *s)
{
    int n = 0;
    while (*s++) n++;
    return n;
}

int blength(banked const char *s)
{
    int n = 0;
    while (s[n]) n++;
    return n;
}

int widest(const int *w, int n)
{
    int i, best = 0;
    for (i = 1; i < n; i++)
        if (w[i] > w[best]) best = i;
    return best;
}

void copy_label(banked char *dst, const char *src)
{
    while ((*dst++ = *src++) != 0)
        ;
}

int equal(banked const char *a, const char *b)
{
    while (*a && *a == *b) { a++; b++; }
    return *a == *b;
}

int find(const char *const *tab, int n, const char *name)
{
    int i;
    for (i = 0; i < n; i++)
        if (tab[i][0] == name[0] && length(tab[i]) == length(name)) return i;
    return -1;
}

int main()
{
    const char *const *lp = labels;
    banked const int *bw = widths;
    banked const char *bt = title;
    const char *s;
    int i;

    for (i = 0; i < 5; i++)
        if (length(labels[i]) != widths[i]) return 1;
    if (widest(widths, 5) != 2) return 2;
    if (blength(title) != 9 || blength(bt + 5) != 4) return 3;
    if (bw[3] != 7 || *(bw + 4) != 4) return 4;
    s = lp[3];
    if (s[0] != 'c' || blength((banked const char *)s) != 7) return 5;
    copy_label(chosen, labels[1]);
    if (!equal(chosen, "save") || chosen[4] != 0) return 6;
    if (find(labels, 5, "quit") != 4 || find(lp + 1, 4, "options") != 1) return 7;
    bt = lp[2];
    if (bt[6] != 's') return 8;
    bt = chosen;
    if (!equal(bt, labels[1])) return 9;
    if (*lp[4] != 'q' || lp[4][3] != 't') return 10;
    return 0;
}
