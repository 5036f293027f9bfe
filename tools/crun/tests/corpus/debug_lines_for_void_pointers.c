/* parser options: -C */
/* Compiled with debug lines: pointers to void in every place a name is described to the
   debugger (a global, a global array, a structure member, an argument, a local and a static
   local) are used by a byte-copy and a block-compare routine. */
struct block {
    void *base;
    int size;
};

char src[6] = "hello";
char dst[6];
void *last_end;
void *marks[2];
struct block whole;

void *copy_bytes(void *to, void *from, int n)
{
    char *d;
    char *s;
    d = to;
    s = from;
    while (n-- > 0) *d++ = *s++;
    return d;
}

int same_bytes(void *a, void *b, int n)
{
    static void *seen;
    char *p;
    char *q;
    seen = a;
    p = seen;
    q = b;
    while (n > 0) {
        if (*p != *q) return 0;
        p++;
        q++;
        n--;
    }
    return 1;
}

int main()
{
    void *end;
    end = src;
    whole.base = end;
    whole.size = 6;
    end = copy_bytes(dst, whole.base, whole.size);
    last_end = end;
    if ((char *)end != dst + 6) return 1;
    if (!same_bytes(dst, src, 6)) return 2;
    marks[0] = dst;
    marks[1] = last_end;
    if ((char *)marks[1] - (char *)marks[0] != 6) return 3;
    dst[4] = '!';
    if (same_bytes(marks[0], src, 6)) return 4;
    return 0;
}
