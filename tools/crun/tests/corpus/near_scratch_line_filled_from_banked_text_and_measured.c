/* Fields of a record kept in a bank are copied into a near scratch line, measured there with
   near pointers (differences, compares with the line's end) and the line is read back through
   a banked pointer given the near array's address. */
#define WIDTH 24

banked char record[32];
near char scratch[WIDTH];

/* Copies the field that starts at src up to a comma; the field's length. */
int take_field(near char *dst, banked char *src, char * banked *rest)
{
    near char *d;
    d = dst;
    while (*src && *src != ',' && d < scratch + WIDTH - 1)
        *d++ = *src++;
    *d = 0;
    if (*src == ',')
        src++;
    *rest = src;
    return d - dst;
}

near char *last_of(near char *s, char c)
{
    near char *found;
    found = 0;
    for (; *s; s++)
        if (*s == c)
            found = s;
    return found;
}

int main()
{
    banked char *at;
    banked char *seen;
    near char *np;
    near char *mark;
    const char *src;
    int n;

    src = "north,gate.door,7";
    for (at = record; (*at++ = *src++) != 0; )
        ;
    if (at - record != 18) return 1;

    if (sizeof(np) != sizeof(near char *)) return 2;
    if (sizeof(*np) != 1) return 3;

    at = record;
    n = take_field(scratch, at, &at);
    if (n != 5 || scratch[4] != 'h') return 4;
    if (at != record + 6) return 5;

    n = take_field(scratch, at, &at);
    if (n != 9) return 6;
    mark = last_of(scratch, '.');
    if (mark == 0 || mark - scratch != 4) return 7;
    np = mark;
    np++;
    if (*np != 'd') return 8;
    np += 3;
    if (*np-- != 'r' || *np != 'o') return 9;
    np -= 2;
    if (np != mark + 1) return 10;
    if (np < scratch || np >= scratch + WIDTH) return 11;
    np = n > 4 ? mark : scratch;
    if (np != mark) return 12;
    np = last_of(scratch, 'z') ? mark : scratch;
    if (np != scratch) return 13;

    /* the scratch line seen through a banked pointer */
    seen = scratch;
    seen += 5;
    if (*seen != 'd') return 14;
    if (seen != scratch + 5) return 15;
    if (seen - scratch != 5) return 16;
    *--seen = '/';
    if (scratch[4] != '/') return 17;

    n = take_field(scratch, at, &at);
    if (n != 1 || scratch[0] != '7' || *at != 0) return 18;
    if (take_field(scratch, at, &at) != 0) return 19;
    return 0;
}
