/* parser options: -md */
/* Under the large data model a data pointer object takes three bytes (its bank byte too):
   sizeof of a pointer type agrees with pointer objects, members and arrays of pointers, and
   a table walked by sizeof ends where it ends. */
struct node { int k; char *name; struct node *next; };

char *names[] = { "zero", "one", "two", "three" };
struct node nodes[2];
int *slot;

int main()
{
    char *lp;
    int count;
    unsigned i;
    int total;
    if (sizeof(char *) != sizeof(lp)) return 1;
    if (sizeof(int *) != sizeof(slot)) return 2;
    if (sizeof(struct node *) != sizeof(nodes[0].next)) return 3;
    if (sizeof(nodes[1].name) != sizeof(char *)) return 4;
    if (sizeof(names) != 4 * sizeof(char *)) return 5;
    if (sizeof(char *[4]) != sizeof(names)) return 6;
    count = sizeof(names) / sizeof(char *);
    if (count != 4) return 7;
    total = 0;
    for (i = 0; i < sizeof(names) / sizeof(char *); i++) total += names[i][0];
    if (total != 'z' + 'o' + 't' + 't') return 8;
    return 0;
}
