/* functions returning near pointers into near work buffers, declared with the word near and
   through a type name of a near pointer: the result is a two-byte near pointer under every
   model (where plain pointers have three bytes too), kept, stepped, passed on and compared. */
typedef near char *nstr;

near char line[12];
near char spare[12];

near char *skip_blanks(near char *p)
{
    while (*p == ' ') p++;
    return p;
}

nstr end_of(nstr p)
{
    while (*p) p++;
    return p;
}

near char *pick(int second)
{
    return second ? spare : line;
}

nstr other(nstr p)
{
    if (p == line) return spare;
    return line;
}

int main()
{
    near char *p;
    nstr e;
    int i;
    char *text = "  go north";

    for (i = 0; text[i]; i++) line[i] = text[i];
    line[i] = 0;
    p = skip_blanks(line);
    if (p != line + 2 || *p != 'g') return 1;
    e = end_of(p);
    if (e - line != 10 || *e != 0) return 2;
    if (pick(1) != spare || pick(0) != line) return 3;
    p = other(pick(0));
    p[0] = 'x';
    if (spare[0] != 'x') return 4;
    if (*skip_blanks(line + 1) != 'g') return 5;
    e = end_of(skip_blanks(line)) - 5;
    if (*e != 'n' || e != &line[5]) return 6;
    return 0;
}
