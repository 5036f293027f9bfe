/* parser options: -md */
/* Where data pointers take three bytes, a choice between a pointer and 0 is a three-byte
   pointer: stored into a member through a pointer or into a variable it keeps its bank byte,
   and its null is a three-byte null. */
struct splitter { char *next; };
char buf[16];

void set_next(struct splitter *sp, char *p)
{
    sp->next = *p ? p + 1 : 0;
}

int main()
{
    struct splitter sp;
    char *p, *q;
    buf[0] = 'a';
    p = buf;
    q = *p ? p + 1 : 0;
    if (q != buf + 1) return 1;
    set_next(&sp, buf);
    if (sp.next != buf + 1) return 2;
    set_next(&sp, buf + 1);
    if (sp.next != 0 || sp.next) return 3;
    q = *p ? 0 : p;
    if (q != 0 || q) return 4;
    sp.next = buf;
    q = sp.next ? sp.next : buf + 2;
    if (q != buf || *q != 'a') return 5;
    return 0;
}
