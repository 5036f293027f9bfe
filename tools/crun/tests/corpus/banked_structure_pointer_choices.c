/* parser options: -md */
/* A ?: between pointers to banked structures is a banked pointer: kept whole in its
   temporary, its members are reached, written and stepped through it, and a null on either
   side is a null of three bytes. */
struct entry { int key; char tag; long weight; struct entry *next; };
struct entry left[3], right[3];
char buf[4];

int main()
{
    struct entry *p, *q, *r;
    char *s;
    int k;
    k = 0;
    p = left;
    q = right;
    left[0].key = 3;
    right[0].key = 4;
    right[0].weight = 70000L;
    (k ? p : q)->weight++;
    if (right[0].weight != 70001L) return 1;
    (k ? p : q)->weight += 5;
    if (right[0].weight != 70006L || left[0].weight != 0) return 2;
    if ((k ? p : q)->key + (k ? q : p)->key != 7) return 3;
    r = k ? p : 0;
    if (r != 0) return 4;
    r = !k ? 0 : p;
    if (r != 0) return 5;
    r = !k ? p : 0;
    if (r != left || r->key != 3) return 6;
    if ((k ? 0 : q)->key != 4) return 7;
    s = k ? 0 : buf;
    s[1] = 7;
    if (buf[1] != 7) return 8;
    if ((k ? (struct entry *)0 : q) != right) return 9;
    return 0;
}
