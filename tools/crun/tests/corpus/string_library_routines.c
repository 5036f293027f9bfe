/* the usual string and memory routines written out: copy, compare, search, move, reverse, tokens */
char *str_cpy(char *d, const char *s)
{
    char *r = d;
    while ((*d++ = *s++) != 0)
        ;
    return r;
}

char *str_cat(char *d, const char *s)
{
    str_cpy(d + str_len(d), s);
    return d;
}

int str_len(const char *s)
{
    int n = 0;
    while (s[n])
        ++n;
    return n;
}

int str_cmp(const char *a, const char *b)
{
    /* Equal characters are checked for the terminator before both pointers step, so neither runs
       past the end of equal strings. */
    for (; *a == *b; ++a, ++b)
        if (*a == '\0')
            return 0;
    /* Comparing as unsigned puts "ab\377" after "ab" (255 against 0); a signed char would make it
       -1 and reverse the order. */
    return (unsigned char)*a < (unsigned char)*b ? -1 : 1;
}

char *str_chr(const char *s, int c)
{
    /* The terminator is compared before the loop ends on it, so searching for 0 returns the end of
       the string. */
    do
        if (*s == (char)c)
            return (char *)s;
    while (*s++);
    return 0;
}

char *str_str(const char *hay, const char *needle)
{
    const char *h, *n;
    /* An empty hay never enters the loop, so it gives 0 even for an empty needle. */
    for (; *hay; hay++) {
        for (h = hay, n = needle; *n && *h == *n; h++, n++)
            ;
        if (!*n)
            return (char *)hay;
    }
    return 0;
}

void *mem_move(void *dst, const void *src, unsigned n)
{
    char *d = dst;
    const char *s = src;
    /* When the areas overlap, copying must start at the end that dst reaches first outside src, or
       source bytes are overwritten before they are read. */
    if (d < s)
        while (n--)
            *d++ = *s++;
    else {
        d += n;
        s += n;
        while (n--)
            *--d = *--s;
    }
    return dst;
}

void reverse(char *s)
{
    char *e = s + str_len(s) - 1, t;
    while (s < e) {
        t = *s;
        *s++ = *e;
        *e-- = t;
    }
}

/* splits in place; keeps its position in the caller's record */
struct splitter {
    char *next;
};

char *token(struct splitter *sp, const char *delims)
{
    char *start;
    char *p = sp->next;

    if (!p)
        return 0;
    /* str_chr also matches the terminator, so *p is tested first to keep the skip inside the
       string. */
    while (*p && str_chr(delims, *p))
        p++;
    /* Storing 0 in next makes later calls return 0 at once. */
    if (!*p)
        return sp->next = 0;
    start = p;
    while (*p && !str_chr(delims, *p))
        p++;
    /* next must be worked out before the delimiter is overwritten, since *p would then read 0 and
       end the split early. */
    sp->next = *p ? p + 1 : 0;
    *p = 0;
    return start;
}

char buf[64];

int main()
{
    struct splitter sp;
    char *t;
    int n;

    str_cat(str_cpy(buf, "hello"), ", world");
    if (str_len(buf) != 12 || str_cmp(buf, "hello, world")) return 1;
    if (str_cmp("abc", "abd") >= 0 || str_cmp("ab\377", "ab") <= 0) return 2;
    if (str_chr(buf, 'w') != buf + 7 || str_chr(buf, 0) != buf + 12) return 3;
    if (str_chr(buf, 'z')) return 4;
    if (str_str(buf, "lo, w") != buf + 3 || str_str(buf, "worlds")) return 5;
    /* Moving five bytes up by two overlaps, so this takes the backward branch; the move back below
       takes the forward one, its 11 bytes being ten characters and the terminator. */
    mem_move(buf + 2, buf, 5);
    if (str_cmp(buf, "hehelloworld")) return 6;
    mem_move(buf, buf + 2, 11);
    if (str_cmp(buf, "helloworld")) return 7;
    reverse(buf);
    if (str_cmp(buf, "dlrowolleh")) return 8;
    str_cpy(buf, "  lda #$10 ,  sta $d020  ");
    sp.next = buf;
    n = 0;
    while ((t = token(&sp, " ,")) != 0) {
        n++;
        if (n == 2 && str_cmp(t, "#$10")) return 9;
        if (n == 4 && str_cmp(t, "$d020")) return 10;
    }
    if (n != 4) return 11;
    return 0;
}
