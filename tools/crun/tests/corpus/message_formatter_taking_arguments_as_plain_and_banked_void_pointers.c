/* a small message formatter: each argument is handed over as a void pointer to the value it
   formats, a plain one for data in common memory and on the stack, a banked one for data in
   a bank; the directive says what the pointer is cast back to. Output goes to a near line,
   reached through a near cursor kept in the formatter's state. */
struct out {
    near char *at;
    int written;
};

near char line[48];
banked char bank_name[8];
banked int bank_counts[2];
banked long bank_totals[2];
int tries;

void put(struct out *o, char c)
{
    *o->at++ = c;
    o->written++;
}

void put_number(struct out *o, long v)
{
    char digits[12];
    int n = 0;
    if (v < 0) {
        put(o, '-');
        v = -v;
    }
    do {
        digits[n++] = (char)('0' + (int)(v % 10));
        v /= 10;
    } while (v);
    while (n) put(o, digits[--n]);
}

/* %d int, %l long, %s string, %c char in common memory; %D %L %S the same in a bank */
int format(const char *f, void **args, void * banked *bargs)
{
    struct out o;
    char *s;
    banked char *bs;
    o.at = line;
    o.written = 0;
    for (; *f; f++) {
        if (*f != '%') {
            put(&o, *f);
            continue;
        }
        switch (*++f) {
        case 'd': put_number(&o, *(int *)*args++); break;
        case 'l': put_number(&o, *(long *)*args++); break;
        case 'c': put(&o, *(char *)*args++); break;
        case 's':
            for (s = (char *)*args++; *s; s++) put(&o, *s);
            break;
        case 'D': put_number(&o, *(banked int *)*bargs++); break;
        case 'L': put_number(&o, *(banked long *)*bargs++); break;
        case 'S':
            for (bs = (banked char *)*bargs++; *bs; bs++) put(&o, *bs);
            break;
        }
    }
    *o.at = 0;
    return o.written;
}

int same(near char *a, const char *b)
{
    while (*a && *a == *b) {
        a++;
        b++;
    }
    return *a == *b;
}

int main()
{
    void *args[4];
    banked void *bargs[4];
    int n = -42;
    long big = 123456L;
    char mark = '!';
    char word[6];
    banked void *back;
    int r;
    word[0] = 'o';
    word[1] = 'k';
    word[2] = 0;
    bank_name[0] = 'd';
    bank_name[1] = 'i';
    bank_name[2] = 's';
    bank_name[3] = 'k';
    bank_name[4] = 0;
    bank_counts[1] = 7;
    bank_totals[1] = -70000L;
    tries = 3;
    args[0] = &n;
    args[1] = word;
    args[2] = &mark;
    r = format("n=%d %s%c", args, bargs);
    if (r != 9 || !same(line, "n=-42 ok!")) return 1;
    bargs[0] = bank_name;
    bargs[1] = &bank_counts[1];
    bargs[2] = bank_totals + 1;
    args[0] = &tries;
    args[1] = &big;
    r = format("%S:%D/%d %L %l", args, bargs);
    if (!same(line, "disk:7/3 -70000 123456") || r != 22) return 2;
    /* a plain argument handed where a banked one is read: widened on the way */
    bargs[0] = word;
    bargs[1] = &n;
    bargs[2] = (banked void *)&big;
    r = format("[%S %D %L]", args, bargs);
    if (!same(line, "[ok -42 123456]")) return 3;
    back = bargs[1];
    if (*(banked int *)back != -42 || (banked int *)back != &n) return 4;
    back = bargs[0];
    ((banked char *)back)[1] = 'x';
    if (word[1] != 'x') return 5;
    back = tries > 2 ? (banked void *)bank_name : bargs[0];
    if (((banked char *)back)[3] != 'k' || back == 0) return 6;
    return 0;
}
