/* "->" on an array of structures not yet indexed reaches its first element's member, as C's
   conversion of the array to a pointer does: a file-level, local and static array, a row of an
   array of arrays (also through a pointer to rows and a parameter's rows), and a choice between
   arrays; read, written, stepped, and its address taken. */
struct item { int m; char c; long l; struct item *next; };
struct item sa[3], sb[3], s2[2][3];

int local_sum(struct item *pa)
{
    struct item la[2];
    static struct item sl[2];
    la[0].m = 10;
    la->m += 1;
    sl->m = 100;
    sl->m++;
    return la->m + sl->m + pa->m + la[0].m;
}

/* The first element of row i of a parameter's rows, reached by "->". */
int row_first(struct item rows[][3], int i)
{
    return rows[i]->m + (*rows)->m;
}

int main()
{
    struct item (*r)[3];
    int k;
    long v;
    k = 0;
    sa->m = 3;
    sa->c = 'x';
    sa->l = 70000L;
    sb->m = 4;
    if (sa[0].m != 3 || sa[0].c != 'x' || sa[0].l != 70000L) return 1;
    sa->m += 2;
    sa->m++;
    --sa->c;
    sa->l <<= 1;
    if (sa[0].m != 6 || sa[0].c != 'w' || sa[0].l != 140000L) return 2;
    if (sa->m != 6 || sa->c != 'w' || sa->l != 140000L) return 3;
    v = (k ? sa : sb)->m;
    if (v != 4) return 4;
    (k ? sa : sb)->l = -5;
    if (sb[0].l != -5) return 5;
    (!k ? sa : sb)->c += 2;
    if (sa[0].c != 'y') return 6;
    s2[1][0].m = 21;
    s2[0][0].m = 1;
    if (s2[1]->m != 21) return 7;
    k = 1;
    if (s2[k]->m != 21) return 8;
    s2[k]->m -= 1;
    if (s2[1][0].m != 20) return 9;
    if ((*s2)->m != 1) return 10;
    r = s2;
    if ((*r)->m != 1 || r[1]->m != 20) return 16;
    r[1]->m += 2;
    if (row_first(s2, 1) != 23) return 17;
    if (local_sum(sa) != 11 + 101 + 6 + 11) return 11;
    sa->next = sb;
    if (sa->next->l != -5) return 12;
    if (&sa->m != &sa[0].m) return 13;
    if (&sb->l != &sb[0].l) return 14;
    k = sizeof sa->l;
    if (k != sizeof(long)) return 15;
    return 0;
}
