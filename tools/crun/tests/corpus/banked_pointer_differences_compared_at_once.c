/* parser options: -b */
/* With every object banked by default, the difference of two three-byte pointers is an int
   that can be compared, used in arithmetic and returned at once, without being stored first. */
struct cell { int v; int w; };
struct cell cells[4];
int values[6];

struct cell *first;
struct cell *last;

int span()
{
    return last - first;
}

int main()
{
    struct cell *c;
    struct cell *d;
    banked int *p;
    banked int *q;
    int k;
    c = &cells[1];
    d = cells + 3;
    if ((d - c) != 2) return 1;
    if (!((d - c) == 2)) return 2;
    if (2 != (d - c)) return 3;
    if ((c - d) >= 0) return 4;
    p = values;
    q = p + 4;
    if ((q - p) != 4) return 5;
    if ((p - q) != -4) return 6;
    k = (q - p) * 2 + (d - c);
    if (k != 10) return 7;
    first = c;
    last = d;
    if (span() != 2) return 8;
    if ((d - c) + (q - p) != 6) return 9;
    return 0;
}
