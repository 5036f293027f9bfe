/* Postfix operators group left to right: p++->m and p++[i] step the pointer and reach through
   its old value; the element or member itself is not stepped. */
struct s {
    int x;
    long y;
};

struct buf {
    char *pos;
    int left;
};

struct s sa[3];
char str[4];
int iv[3];

int main()
{
    struct s *sp;
    struct buf b;
    struct buf *bp;
    char *p;
    char c;
    int *ip;
    int v;
    long l;
    int i;
    sa[0].x = 1;
    sa[1].x = 2;
    sa[2].x = 3;
    sa[0].y = 100000L;
    sa[1].y = -7L;
    sp = sa;
    v = sp++->x;
    if (v != 1) return 1;
    if (sa[0].x != 1) return 2;
    if (sp != &sa[1]) return 3;
    str[1] = 'b';
    str[2] = 'c';
    p = str;
    /* The index applies to the old pointer: str[1] is read, then p stands on str + 1. */
    c = p++[1];
    if (c != 'b' || p != str + 1) return 4;
    c = p--[1];
    if (c != 'c' || p != str) return 5;
    sp = &sa[1];
    /* The longest token is taken first, so this reads as sp-- followed by ->, giving sa[1].y
       before the step back. */
    l = sp--->y;
    if (l != -7L || sp != sa) return 6;
    l = sp++->y;
    if (l != 100000L || sp != &sa[1] || sa[0].y != 100000L) return 7;
    b.pos = str;
    bp = &b;
    c = (*bp).pos++[1];
    if (c != 'b' || b.pos != str + 1 || str[1] != 'b') return 8;
    c = bp->pos++[0];
    if (c != 'b' || b.pos != str + 2) return 9;
    iv[0] = 10;
    iv[1] = 20;
    iv[2] = 30;
    ip = iv;
    v = ip++[1];
    /* The same index reaches one element further after the first step: 20 from iv[1], then 30 from
       iv[2]. */
    v = v + ip++[1];
    if (v != 50 || ip != iv + 2) return 10;
    sp = sa;
    v = 0;
    for (i = 0; i < 3; i++) v = v * 10 + sp++->x;
    if (v != 123 || sp != sa + 3) return 11;
    sp = sa;
    /* The store goes through the old pointer, so sa[0] changes and sa[1] does not. */
    sp++->x = 7;
    if (sa[0].x != 7 || sa[1].x != 2 || sp != &sa[1]) return 12;
    ip = iv;
    /* A compound assignment evaluates its left side once, so ip moves one element and iv[0] goes
       from 10 to 15. */
    ip++[0] += 5;
    if (iv[0] != 15 || iv[1] != 20 || ip != iv + 1) return 13;
    return 0;
}
