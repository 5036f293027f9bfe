/* A command line in a bank is cut into words in place: a table of banked pointers, in a bank
   too, holds each word's start, and a banked pointer over that table walks it. Words are
   trimmed by stepping the pointers the table holds ((*w)++, w[1] += 1, --*w) and read through
   *(*w)++. */
banked char line[40];
banked char *words[6];

int split(void)
{
    banked char * banked *w;
    banked char *s;
    w = words;
    s = line;
    while (*s) {
        while (*s == ' ')
            *s++ = 0;
        if (!*s)
            break;
        *w++ = s;
        while (*s && *s != ' ')
            s++;
    }
    return w - words;
}

int same(banked char *a, const char *b)
{
    while (*a && *a == *b) {
        a++;
        b++;
    }
    return *a == *b;
}

int length(banked char *a)
{
    banked char *e;
    e = a;
    while (*e)
        ++e;
    return e - a;
}

int main()
{
    banked char * banked *w;
    banked char *s;
    const char *src;
    int n, k;

    src = " copy -v  src dest ";
    for (s = line; (*s = *src) != 0; s++, src++)
        ;
    if (s - line != 19) return 1;

    n = split();
    if (n != 4) return 2;
    if (sizeof(*w) != sizeof(banked char *)) return 3;
    if (sizeof(**w) != sizeof(char)) return 4;
    if (sizeof(w[1][0]) != 1) return 5;

    w = words;
    if (!same(*w, "copy")) return 6;
    w++;
    if (**w != '-') return 7;
    (*w)++;               /* drop the dash of the option */
    if (!same(*w, "v")) return 8;
    if (*w != line + 7) return 9;
    --*w;
    if (*(*w)++ != '-' || **w != 'v') return 10;

    w[1] += 1;            /* "src" loses its first letter */
    if (!same(w[1], "rc")) return 11;
    w[1] -= 1;
    if (w[1] - *w != 3) return 12;

    w += 2;
    if (w - words != 3) return 13;
    if (w <= words || w >= words + n) return 14;
    if (length(*w) != 4 || (*w)[3] != 't') return 15;

    k = 0;
    for (w = words + n; w-- > words; )
        k += length(*w);
    if (k != 4 + 1 + 3 + 4) return 16;

    w = &words[1];
    **w = 'V';
    if (line[7] != 'V') return 17;
    if (*w == words[2] || w[1] != words[2]) return 18;
    return 0;
}
