/* parser options: -b */
/* With every object banked by default, a pointer moved by an integer steps by its elements, and
   pointers compare as the addresses they hold. */
struct cell { int v; int w; };
struct cell cells[4];
int values[4];

int main()
{
    struct cell *c;
    int *p;
    int k;
    for (k = 0; k < 4; k++) {
        cells[k].v = k * 10;
        values[k] = k + 100;
    }
    c = cells;
    c = c + 2;
    if (c->v != 20) return 1;
    p = values;
    p = p + 3;
    if (*p != 103) return 2;
    k = 1;
    if (c == &cells[k]) return 3;
    if (c != &cells[2]) return 4;
    return 0;
}
