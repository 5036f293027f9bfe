/* sizeof of a pointer to a structure type is a pointer's size, alone and in a larger
   expression (found by crandom). */
struct st { int a; long b; };
struct st g;
struct st *q;
int main()
{
    int x;
    x = sizeof(struct st *);
    if (x != sizeof(q)) return 1;
    x = sizeof(struct st) + sizeof(struct st **);
    if (x != 6 + sizeof(q)) return 2;
    q = &g;
    x = 3;
    if (x * sizeof(struct st *) != 3 * sizeof(q)) return 3;
    if (sizeof(q) != sizeof(struct st *)) return 4;
    return 0;
}
