/* a small string library for text kept in a bank: length, compare, search, copy and token
   routines take far pointers to the text and near pointers to the work buffers they fill */
typedef far char *ftext;
typedef near char *nbuf;

far char text[96];
near char word[16];
near char upper[16];

int flen(ftext s)
{
    int n = 0;
    while (s[n]) n++;
    return n;
}

int fcmp(ftext a, const char *b)
{
    while (*a && *a == *b) { a++; b++; }
    /* The difference is taken between unsigned values, so characters above 127 sort after plain
       letters; a text that merely continues past b gives a positive result. */
    return (int)(unsigned char)*a - (unsigned char)*b;
}

ftext fchr(ftext s, char c)
{
    /* The loop ends on the terminator without comparing it, so searching for 0 gives a null
       pointer, unlike a search that counts the terminator. */
    for (; *s; s++)
        if (*s == c) return s;
    return 0;
}

void fcpy(ftext dst, const char *src)
{
    while ((*dst++ = *src++) != 0)
        ;
}

void fcat(ftext dst, const char *src)
{
    fcpy(dst + flen(dst), src);
}

/* copies the next blank-separated word of *at into w, steps *at past it */
int next_word(ftext *at, nbuf w, int room)
{
    /* The scan runs on a local copy, and the caller's pointer is written back only once the word
       is finished. */
    ftext s = *at;
    int n = 0;
    while (*s == ' ') s++;
    while (*s && *s != ' ') {
        /* One place in w is kept for the zero, so room must be at least 1. Characters that do not
           fit are dropped but still stepped over, so the next call starts at the following word,
           not at the rest of this one. */
        if (n < room - 1) w[n++] = *s;
        s++;
    }
    w[n] = 0;
    *at = s;
    /* With room for at least one character, 0 means that no word was left, which is what ends the
       loop in main. */
    return n;
}

nbuf to_upper(nbuf dst, nbuf src)
{
    nbuf d = dst;
    while (*src) {
        char c = *src++;
        *d++ = (char)(c >= 'a' && c <= 'z' ? c - 32 : c);
    }
    *d = 0;
    return dst;
}

int near_equal(nbuf a, const char *b)
{
    while (*a && *a == *b) { a++; b++; }
    return *a == *b;
}

ftext frchr(ftext s, char c)
{
    /* Stays null unless a match is found; each later match replaces the earlier one. */
    ftext last = 0;
    for (; *s; s++)
        if (*s == c) last = s;
    return last;
}

int main()
{
    ftext at, hit;
    int n, words = 0, longest = 0;

    fcpy(text, "load  tape");
    fcat(text, " then run");
    if (flen(text) != 19) return 1;
    if (fcmp(text, "load  tape then run") != 0) return 2;
    if (fcmp(text, "load") <= 0 || fcmp(text, "m") >= 0) return 3;

    hit = fchr(text, 't');
    if (!hit || hit - text != 6) return 4;
    hit = frchr(text, 'n');
    if (!hit || hit - text != 18) return 5;
    if (fchr(text, 'z') != 0) return 6;

    at = text;
    while ((n = next_word(&at, word, sizeof word)) > 0) {
        words++;
        if (n > longest) longest = n;
        if (words == 2 && !near_equal(word, "tape")) return 7;
    }
    if (words != 4 || longest != 4) return 8;
    /* The last word ends at the terminator, and the final call, which finds nothing, leaves at
       there. */
    if (at != text + 19) return 9;

    at = text + 6;
    /* Room 3 keeps two characters of "tape" and the zero. */
    next_word(&at, word, 3);
    if (!near_equal(word, "ta")) return 10;
    if (!near_equal(to_upper(upper, word), "TA")) return 11;
    at = text;
    next_word(&at, word, sizeof word);
    to_upper(upper, word);
    if (upper[0] != 'L' || upper[3] != 'D' || upper[4] != 0) return 12;
    if (word[0] != 'l') return 13;
    return 0;
}
