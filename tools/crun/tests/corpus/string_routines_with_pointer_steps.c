/* String and memory routines written with pointer steps: copies with *d++ = *s++, reversal
   with two pointers meeting, a compare that steps both pointers in its condition, a span of
   delimiters with p++[0], and a line splitter that keeps the start of each field. */
char buf[40];
char out[40];
char *fields[6];

int copy(char *d, char *s)
{
    char *start;
    for (start = d; (*d++ = *s++) != 0;)
        ;
    return d - start - 1;
}

void reverse(char *s, int n)
{
    char *e, t;
    for (e = s + n - 1; s < e; s++, e--) t = *s, *s = *e, *e = t;
}

int compare(char *a, char *b)
{
    while (*a && *a == *b) a++, b++;
    return (int)(*a - *b);
}

void fill(char *p, int n, char c)
{
    while (n-- > 0) *p++ = c;
}

int split(char *line, char sep)
{
    int n;
    char *p;
    p = line;
    n = 0;
    fields[n++] = p;
    while (*p) {
        if (p++[0] == sep) {
            p[-1] = 0;
            if (n < 6) fields[n++] = p;
        }
    }
    return n;
}

int main()
{
    int n;
    char *p;
    n = copy(buf, "route,66,east,,end");
    if (n != 18 || buf[18] != 0) return 1;
    n = copy(out, buf);
    reverse(out, n);
    if (out[0] != 'd' || out[17] != 'r' || out[4] != ',' || out[18] != 0) return 2;
    if (compare("abc", "abd") >= 0 || compare("abc", "abc") != 0 || compare("b", "a") <= 0) return 3;
    fill(out, 5, 'x');
    if (out[4] != 'x' || out[5] != 't') return 4;
    if (split(buf, ',') != 5) return 5;
    if (compare(fields[0], "route") != 0 || compare(fields[1], "66") != 0) return 6;
    if (fields[3][0] != 0 || compare(fields[4], "end") != 0) return 7;
    p = fields[2];
    n = 0;
    while (*p) n += p++[0] - 'a';
    if (n != ('e' - 'a') + ('a' - 'a') + ('s' - 'a') + ('t' - 'a')) return 8;
    return 0;
}
