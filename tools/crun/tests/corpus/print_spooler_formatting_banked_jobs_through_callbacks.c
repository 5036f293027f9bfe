/* a print spooler: jobs lie in a bank and hold banked text, a width and a banked formatter;
   each job is formatted into a near work line and compared with what the printer expects. */
typedef banked char *btext;
typedef near char *nline;
typedef banked int (*bformat)(btext src, nline dst, int width);

struct job {
    btext text;
    bformat fmt;
    int width;
    unsigned char copies;
};

banked struct job queue[5];
banked char pool[96];
near char line[20];
int pool_used;

btext keep(const char *s)
{
    btext start = pool + pool_used;
    /* The terminator is copied and counted too, so pool_used ends on the first free byte, where
       the next text starts. */
    while ((pool[pool_used++] = *s++) != 0)
        ;
    return start;
}

banked int fmt_upper(btext src, nline dst, int width)
{
    int n = 0;
    /* Text beyond width is cut off: "short" at width 3 gives "SHO". The terminator comes on top of
       width, so dst needs width + 1 bytes. */
    while (*src && n < width) {
        char c = *src++;
        dst[n++] = c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c;
    }
    dst[n] = 0;
    return n;
}

banked int fmt_right(btext src, nline dst, int width)
{
    int len = 0, pad, n;
    while (src[len]) len++;
    /* Clipping len keeps pad from going negative. A text longer than width keeps its first width
       characters and gets no dots. */
    if (len > width) len = width;
    pad = width - len;
    for (n = 0; n < pad; n++) dst[n] = '.';
    for (; n < width; n++) dst[n] = *src++;
    dst[n] = 0;
    return n;
}

banked int fmt_reverse(btext src, nline dst, int width)
{
    btext end = src;
    int n = 0;
    while (*end) end++;
    while (end != src && n < width) dst[n++] = *--end;
    dst[n] = 0;
    return n;
}

int same(nline a, const char *b)
{
    while (*a && *a == *b) a++, b++;
    /* The loop stops at the first difference or at the end of a, so the characters are equal here
       only if both strings ended together. */
    return *a == *b;
}

int submit(int slot, const char *text, bformat fmt, int width, int copies)
{
    /* The job keeps a pointer into pool rather than to the caller's text. The slot number returned
       plus one is the next free slot, which lets main use it as the job count. */
    queue[slot].text = keep(text);
    queue[slot].fmt = fmt;
    queue[slot].width = width;
    queue[slot].copies = copies;
    return slot + 1;
}

int main()
{
    static const char *expect[4] = { "HELLO, BANK", "....left", "olleh", "SHO" };
    int jobs = 0, i, printed = 0, total = 0;
    banked struct job *j;
    jobs = submit(jobs, "hello, bank", fmt_upper, 16, 1);
    jobs = submit(jobs, "left", fmt_right, 8, 2);
    jobs = submit(jobs, "hello", fmt_reverse, 10, 1);
    jobs = submit(jobs, "short", fmt_upper, 3, 3);
    for (i = 0, j = queue; i < jobs; i++, j++) {
        int n = j->fmt(j->text, line, j->width);
        if (!same(line, expect[i])) return 10 + i;
        total += n * j->copies;
        printed += j->copies;
    }
    /* Copies add up to 1 + 2 + 1 + 3 = 7, and each length is multiplied by its copies: 11, 8 * 2,
       5 and 3 * 3. */
    if (printed != 7 || total != 11 + 16 + 5 + 9) return 2;
    if (pool_used != 12 + 5 + 6 + 6) return 3;
    if (sizeof(int) == 2) {
        if (sizeof(btext) != 3 || sizeof(nline) != 2 || sizeof(bformat) != 3) return 4;
        if (sizeof queue[0].fmt != 3 || sizeof(j->text) != 3) return 5;
    }
    return 0;
}
