/* a word list keeps banked pointers to words stored in a bank; it is sorted and searched
   through banked pointers over those banked pointers (the table lies in a bank), and a
   pointer to a plain pointer on the frame moves a cursor over a common string. */
banked char store[5][8];
banked char *words[5];
banked char * banked *order;
char first_letters[6];

int compare(banked char *a, banked char *b)
{
    while (*a && *a == *b) { a++; b++; }
    return *a - *b;
}

void swap(banked char * banked *a, banked char * banked *b)
{
    banked char *t = *a;
    *a = *b;
    *b = t;
}

void sort(banked char * banked *w, int n)
{
    int i, j;
    for (i = 0; i < n - 1; i++)
        for (j = 0; j < n - 1 - i; j++)
            if (compare(w[j], w[j + 1]) > 0) swap(&w[j], w + j + 1);
}

void put(banked char *dst, char *src)
{
    while ((*dst++ = *src++) != 0)
        ;
}

int position(banked char * banked *w, int n, char c)
{
    int i;
    for (i = 0; i < n; i++)
        if (*w[i] == c) return i;
    return -1;
}

void advance(char **cursor)
{
    (*cursor)++;
}

int main()
{
    static char *text[5] = { "pear", "fig", "apple", "plum", "date" };
    int i;
    char *cur;
    banked char *b;

    for (i = 0; i < 5; i++) {
        put(store[i], text[i]);
        words[i] = store[i];
    }
    order = words;
    sort(order, 5);
    if (compare(words[0], store[2]) != 0 || words[0] != store[2]) return 1;
    if (words[4] != store[3] || *order[1] != 'd') return 2;
    for (i = 0; i < 5; i++) first_letters[i] = *words[i];
    first_letters[5] = 0;
    if (first_letters[0] != 'a' || first_letters[2] != 'f' || first_letters[3] != 'p') return 3;
    if (position(words, 5, 'f') != 2 || position(order + 1, 4, 'p') != 2) return 4;
    b = order[3];
    if (b[1] != 'e' || b[3] != 'r') return 5;
    swap(order, order + 4);
    if (*words[0] != 'p' || words[4][1] != 'p') return 6;
    cur = text[1];
    advance(&cur);
    advance(&cur);
    if (*cur != 'g') return 7;
    order = &words[2];
    if (order[0][0] != 'f' || order[-1][0] != 'd') return 8;
    return 0;
}
