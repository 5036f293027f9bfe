/* parser options: -b */
/* With every object banked, the address of an element or member kept in a temporary keeps
   its bank byte: stored after a long expression has used the temporaries, compared after a
   cast, and passed on. */
struct s { int v; struct s *nx; } ga[3];
struct entry { int k; int v; } table[4];
char *cursor;
long lv;

int same(struct entry *a, struct entry *b) { return a == b; }

int main()
{
    long t;
    int i, j;
    long l;
    t = 70000L;
    lv = (t + 1) * (t - 65536L) + (t + 3) * 2;
    ga[0].nx = &ga[1];
    ga[1].v = 7;
    if (ga[0].nx->v != 7) return 1;
    if (ga[0].nx != &ga[1]) return 2;
    if (lv != 312624470L) return 8;
    i = 3;
    j = 4;
    l = 100000L;
    i = ((i * j + 7) * (j * 3 + i) - (i * 5 + j) * (j + 2 * i)) / ((i + 1) * (j - 1) - (i - 2) * (j + 1));
    l = l + i;
    if (&table[2] != &table[2]) return 3;
    cursor = (char *)&table[2];
    if ((struct entry *)cursor != &table[2]) return 9;
    if (!same(&table[1], &table[1])) return 5;
    if (same(&table[1], &table[2])) return 6;
    if (l != 100013L) return 7;
    return 0;
}
