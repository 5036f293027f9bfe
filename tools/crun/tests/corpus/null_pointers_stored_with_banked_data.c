/* known fault: on the banked test machine a banked address loses its bank byte on the way (wrong (returned 5)) */
/* parser options: -b */
/* null pointers stored into three-byte pointers with data banked by default: a global, a
   local written banked, elements of a table and the links of a list. */
int values[4] = { 10, 20, 30, 40 };
int *slots[4];
int *single;
struct node { int v; struct node *next; };
struct node nodes[3];
int links(void)
{
    banked int *bp;
    int *lp;
    struct node *n;
    int k;
    bp = &values[1];
    if (*bp != 20) return 1;
    bp = 0;
    if (bp != 0) return 2;
    lp = &values[2];
    lp = 0;
    if (lp) return 3;
    nodes[0].next = &nodes[1];
    nodes[1].next = &nodes[2];
    nodes[2].next = 0;
    nodes[0].v = 1; nodes[1].v = 2; nodes[2].v = 3;
    k = 0;
    for (n = &nodes[0]; n; n = n->next) k = k * 10 + n->v;
    if (k != 123) return 4;
    nodes[1].next = 0;
    k = 0;
    for (n = nodes; n != 0; n = n->next) k++;
    if (k != 2) return 5;
    return 0;
}

int main()
{
    int i;
    slots[1] = &values[2];
    slots[1] = 0;
    if (slots[1] != 0) return 1;
    i = 2;
    slots[i] = &values[1];
    slots[i] = 0;
    if (slots[i]) return 2;
    single = &values[0];
    single = 0;
    if (single != 0) return 3;
    slots[3] = slots[2];
    if (slots[3] != 0) return 4;
    slots[0] = &values[3];
    slots[3] = slots[0];
    if (*slots[3] != 40) return 5;
    if (slots[3] != slots[0]) return 6;
    i = links();
    if (i != 0) return 10 + i;
    return 0;
}
