/* parser options: -md */
/* a number or an integer added on the left of a structure pointer ("1 + q", "i + q") points
   where the pointer plus the number points: members are read and written through the sum and
   the sum compares equal to the element's address */
struct t { int a; long b; char c; };
struct t ta[4];

long weight_at(struct t *q, int i) { return (i + q)->b; }

int main()
{
    struct t *q;
    int i;
    for (i = 0; i < 4; i++) {
        ta[i].a = 10 * i;
        ta[i].b = 100000L * i;
        ta[i].c = i + 1;
    }
    q = ta;
    i = 2;
    if ((1 + q)->a != 10) return 1;
    if ((1 + q)->c != 2) return 2;
    if ((i + q)->b != 200000L) return 3;
    if (1 + q != &ta[1]) return 4;
    if (i + q != &ta[2]) return 5;
    (3 + q)->a = 77;
    if (ta[3].a != 77) return 6;
    if (weight_at(ta, 3) != 300000L) return 7;
    return 0;
}
