/* a word list kept in a bank: a banked table of banked strings, array parameters of banked
   pointers, functions returning banked pointers through a typedef, and a banked pointer to the
   list's pointers */
typedef banked char *bstr;

banked char store[64];
banked char *words[5];
int used;

/* Appends s to store and returns its address there; space is not reclaimed, so the words and their
   terminators must fit in 64 bytes together. */
bstr keep(char *s)
{
    bstr at = store + used;
    int i = 0;
    while ((at[i] = s[i]) != 0) i++;
    /* The + 1 counts the terminator: "pear" at 0 leaves used at 5, where "fig" starts. */
    used += i + 1;
    return at;
}

int compare(bstr a, bstr b)
{
    while (*a && *a == *b) { a++; b++; }
    return *a - *b;
}

int find(banked char *v[], int n, char *w)
{
    int i, j;
    for (i = 0; i < n; i++) {
        for (j = 0; v[i][j] && v[i][j] == w[j]; j++)
            ;
        /* Equal characters here mean both strings ended together; a mere prefix fails. */
        if (v[i][j] == w[j]) return i;
    }
    return -1;
}

/* Insertion sort that moves only the pointers; the text in store stays put. */
void sort(banked bstr *v, int n)
{
    int i, j;
    bstr t;
    for (i = 1; i < n; i++)
        for (j = i; j > 0 && compare(v[j], v[j - 1]) < 0; j--) {
            t = v[j]; v[j] = v[j - 1]; v[j - 1] = t;
        }
}

/* Reads v[0] first, so n must be at least 1; on equal lengths the earlier word wins. */
bstr longest(banked bstr *v, int n)
{
    bstr best = v[0];
    int i, a, b;
    for (i = 1; i < n; i++) {
        for (a = 0; v[i][a]; a++) ;
        for (b = 0; best[b]; b++) ;
        if (a > b) best = v[i];
    }
    return best;
}

int main()
{
    bstr w;
    banked char * banked *bp;

    words[0] = keep("pear");
    words[1] = keep("fig");
    words[2] = keep("apple");
    words[3] = keep("kiwi");
    words[4] = keep("banana");
    if (used != 5 + 4 + 6 + 5 + 7) return 1;
    if (words[2][0] != 'a' || store[5] != 'f') return 2;
    if (find(words, 5, "kiwi") != 3 || find(words, 5, "plum") != -1) return 3;

    sort(words, 5);
    if (words[0][0] != 'a' || words[1][0] != 'b' || words[4][0] != 'p') return 4;
    if (find(words, 5, "pear") != 4) return 5;

    w = longest(words, 5);
    if (w[0] != 'b' || w[5] != 'a') return 6;
    if (longest(words + 2, 2)[0] != 'f' && longest(words + 2, 2)[0] != 'k') return 7;

    /* Sorted order is apple, banana, fig, kiwi, pear, so bp[2] is words[3], "kiwi". */
    bp = words + 1;
    if (**bp != 'b' || bp[2][1] != 'i') return 8;
    bp++;
    (*bp)[0] = 'F';
    if (words[2][0] != 'F' || compare(words[2], "Fig") != 0) return 9;
    return 0;
}
