/* a small printf-like formatter into a buffer: %d %u %x %s %c %%, widths and zero fill */
struct out {
    char *p;
    char *end;
    /* Counts characters produced, including those that found no room in the buffer. */
    int n;
};

/* Drops the character once p reaches end but still counts it, so n tells the full length of the
   text. */
void put(struct out *o, char c)
{
    if (o->p < o->end)
        *o->p++ = c;
    o->n++;
}

/* Digits come out of the division lowest first, so they are collected in tmp and sent in reverse. */
void put_num(struct out *o, unsigned long v, int base, int neg, int width, char fill)
{
    char tmp[12];
    int i = 0;
    static char hexd[] = "0123456789abcdef";

    /* The test comes after the body so that a value of 0 still yields one digit. */
    do {
        tmp[i++] = hexd[v % base];
        v /= base;
    } while (v);
    /* The sign uses up one place of the width. */
    if (neg)
        width--;
    /* With zero fill the sign goes before the zeros, with blanks after them: -123456 in %08d
       leaves width 7 for 6 digits, so one zero follows the sign. */
    if (neg && fill == '0')
        put(o, '-');
    while (width-- > i)
        put(o, fill);
    if (neg && fill != '0')
        put(o, '-');
    while (i)
        put(o, tmp[--i]);
}

/* args holds the values in order; %s takes a pointer stored as an int */
int format(char *buf, int size, const char *fmt, long *args)
{
    struct out o;
    int width;
    char fill;
    long v;
    const char *s;

    o.p = buf;
    /* Keeps the last byte free for the terminator, so size must be at least 1. */
    o.end = buf + size - 1;
    o.n = 0;
    for (; *fmt; fmt++) {
        if (*fmt != '%') {
            put(&o, *fmt);
            continue;
        }
        fill = ' ';
        width = 0;
        /* The 0 is not consumed here; the width loop reads it as a leading digit, which adds
           nothing. */
        if (*++fmt == '0')
            fill = '0';
        while (*fmt >= '0' && *fmt <= '9')
            width = width * 10 + (*fmt++ - '0');
        switch (*fmt) {
        case 'd':
            v = *args++;
            put_num(&o, v < 0 ? -v : v, 10, v < 0, width, fill);
            break;
        case 'u':
            put_num(&o, (unsigned)*args++, 10, 0, width, fill);
            break;
        case 'x':
            put_num(&o, *args++ & 0xFFFFFFFFL, 16, 0, width, fill);
            break;
        case 'c':
            put(&o, (char)*args++);
            break;
        case 's':
            for (s = (const char *)(int)*args++; *s; s++)
                put(&o, *s);
            break;
        default:
            /* The second % of %% ends up here and is printed as itself. */
            put(&o, *fmt);
        }
    }
    *o.p = 0;
    return o.n;
}

int same(const char *a, const char *b)
{
    while (*a && *a == *b)
        a++, b++;
    return *a == *b;
}

char line[40];
long av[6];

int main()
{
    int n;

    av[0] = -42; av[1] = 65535L; av[2] = 0xBEEFL; av[3] = 'Z';
    n = format(line, sizeof line, "%d|%u|%x|%c|100%%", av);
    if (!same(line, "-42|65535|beef|Z|100%") || n != 21) return 1;
    av[0] = 7; av[1] = -7; av[2] = -123456L; av[3] = 0x12345678L;
    format(line, sizeof line, "[%04d][%5d][%08d][%x]", av);
    if (!same(line, "[0007][   -7][-0123456][12345678]")) return 2;
    /* The three numbers take 1 + 2 + 7 = 10 characters; only 9 fit before the terminator, yet the
       result is 10. */
    n = format(line, 10, "%d%d%d", av);
    if (n != 10 || !same(line, "7-7-12345")) return 3;
    return 0;
}
