/* Pickers of cells kept at file level: a picker, a static one, a table of them, one in a
   structure and one declared banked before its type, all reached through one pointer; a
   plain picker declared in the same list as a banked one stays as wide as any plain one. */
struct cell { int v; };

struct cell cells[3] = {{5}, {7}, {9}};

struct cell *at(int i) { return &cells[i]; }
struct cell *last(int i) { return &cells[2 - i]; }

struct cell *(* banked pick)(int), *(*plain)(int);
struct cell *(*lone)(int);
static struct cell *(* banked spare)(int);
struct cell *(* banked ways[2])(int);
banked struct cell *(*marked)(int);
struct shelf { int k; struct cell *(* banked get)(int); };
struct shelf shelf;
struct cell *(* banked *pp)(int);

int sum_through(struct cell *(* banked *p)(int), int n)
{
    int s = 0;
    int i;
    for (i = 0; i < n; i++)
        s += p[i](i)->v;
    return s;
}

int main(void)
{
    pick = at;
    pp = &pick;
    if ((*pp)(1)->v != 7) return 1;
    spare = last;
    pp = &spare;
    if ((*pp)(0)->v != 9) return 2;
    ways[0] = at;
    ways[1] = last;
    pp = ways;
    if (pp[1](0)->v != 9) return 3;
    if (sum_through(ways, 2) != 5 + 7) return 4;
    shelf.get = at;
    pp = &shelf.get;
    if ((*pp)(2)->v != 9) return 5;
    marked = last;
    pp = &marked;
    if ((*pp)(2)->v != 5) return 6;
    if (sizeof(pick) != sizeof(marked)) return 8;
    plain = at;
    if (plain(0)->v != 5) return 9;
    if (sizeof(plain) != sizeof(lone)) return 10;
    return 0;
}
