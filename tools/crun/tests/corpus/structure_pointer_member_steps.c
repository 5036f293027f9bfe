/* A structure member that points to another structure steps, compares and indexes by the size
   of the structure it points to, through ".", "->" and an element of an array of structures. */
struct t { int a; long b; char c; };
struct s { char k; struct t *tp; };
struct t ta[4];
struct s g;
struct s sa[2];
struct s *sp;
struct t *q;

int main()
{
    int i;
    for (i = 0; i < 4; i++) { ta[i].a = 10 * i; ta[i].c = i; }
    g.tp = ta;
    g.tp++;
    if (g.tp != &ta[1]) return 1;
    if (g.tp->a != 10) return 2;
    g.tp += 1;
    q = &ta[2];
    if (g.tp != q) return 3;
    ++g.tp;
    if (g.tp != &ta[3] || g.tp->c != 3) return 4;
    --g.tp;
    g.tp--;
    if (g.tp != &ta[1]) return 5;
    q = g.tp++;
    if (q != &ta[1] || g.tp != &ta[2]) return 6;
    q = ++g.tp;
    if (q != &ta[3] || g.tp != &ta[3]) return 7;
    q = g.tp--;
    if (q != &ta[3] || g.tp != &ta[2]) return 8;
    if (g.tp - ta != 2) return 9;
    if (g.tp[1].a != 30) return 10;
    q = g.tp - 1;
    if (q->a != 10) return 11;
    sp = &g;
    sp->tp++;
    if (sp->tp != &ta[3]) return 12;
    sp->tp -= 3;
    if (g.tp != ta) return 13;
    i = 1;
    sa[i].tp = ta;
    sa[i].tp++;
    if (sa[1].tp != &ta[1]) return 14;
    q = sa[i].tp++;
    if (q != &ta[1] || sa[1].tp->a != 20) return 15;
    q = g.tp = &ta[1];
    if (q + 1 != &ta[2]) return 16;
    return 0;
}
