/* parser options: -md */
/* the address of a member, taken through "->" on an array, through "." on an element or a
   structure and through a pointer, is kept whole while the other side of a comparison or a
   call's next argument is worked out: equal addresses compare equal, different ones differ */
struct item { int m; char c; long l; struct item *next; };
struct item sa[3], sb[3], one;

int same(long *a, long *b) { return a == b; }

int main()
{
    struct item *p = &sa[1];
    if (&sa->m != &sa[0].m) return 1;
    if (&sb->l != &sb[0].l) return 2;
    if (&sa->l == &sb->l) return 3;
    if (&one.c != &one.c) return 4;
    if (&p->l != &sa[1].l) return 5;
    if (&p->m == &sa[2].m) return 6;
    if (!same(&sa->l, &sa[0].l)) return 7;
    if (same(&p->l, &sb[1].l)) return 8;
    sa->next = sb;
    if (&sa->next->l != &sb[0].l) return 9;
    return 0;
}
