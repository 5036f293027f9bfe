/* parser options: -md */
/* A member that points to a structure, in an array of structures of banked data, is read with
   its bank byte through ".": at a constant index, at a variable index, and as the old value of a
   step, the objects it points to lying in another array. */
struct t { int a; long b; char c; };
struct s { char k; struct t *tp; int v; };
struct t ta[4];
struct s sa[3];
struct t *q;

int main()
{
    int i;
    for (i = 0; i < 4; i++) ta[i].a = 10 * i;
    sa[1].tp = &ta[1];
    if (sa[1].tp != &ta[1]) return 1;
    if (sa[1].tp->a != 10) return 2;
    i = 2;
    sa[i].tp = ta;
    sa[i].v = 7;
    q = sa[i].tp;
    if (q != ta || sa[i].v != 7) return 3;
    sa[i].tp++;
    if (sa[2].tp != &ta[1]) return 4;
    q = sa[i].tp++;
    if (q != &ta[1] || q->a != 10) return 5;
    if (sa[2].tp != &ta[2] || sa[i].tp->a != 20) return 6;
    q = ++sa[i].tp;
    if (q != &ta[3] || sa[2].tp->a != 30) return 7;
    return 0;
}
