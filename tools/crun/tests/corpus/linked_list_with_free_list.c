/* singly linked list of nodes taken from a fixed pool through a free list */
#define POOL 12

struct node {
    struct node *next;
    int key;
    long weight;
};

struct pool {
    struct node cells[POOL];
    struct node *free;
    int in_use;
};

struct pool pl;
struct node *head;

void pool_init(struct pool *p)
{
    int i;
    p->free = 0;
    /* Threading from the last cell down leaves cells[0] at the front, so nodes are first handed
       out in index order. */
    for (i = POOL - 1; i >= 0; i--) {
        p->cells[i].next = p->free;
        p->free = &p->cells[i];
    }
    p->in_use = 0;
}

/* Returns null when the pool is used up, leaving in_use alone. */
struct node *alloc_node(struct pool *p)
{
    struct node *n = p->free;
    if (n) {
        p->free = n->next;
        p->in_use++;
    }
    return n;
}

/* The node must come from this pool and already be unlinked, since its next field is overwritten
   here. */
void free_node(struct pool *p, struct node *n)
{
    n->next = p->free;
    p->free = n;
    --p->in_use;
}

/* keeps the list sorted by key */
int insert(int key, long w)
{
    /* pp addresses the link to change, be it head or some next field, so an empty list and a new
       first node need no special case. A duplicate key goes in front of its equals. */
    struct node **pp = &head, *n;

    while (*pp && (*pp)->key < key)
        pp = &(*pp)->next;
    /* Allocating after the search but before any link is changed keeps the list intact on failure. */
    if ((n = alloc_node(&pl)) == 0)
        return 0;
    n->key = key;
    n->weight = w;
    n->next = *pp;
    *pp = n;
    return 1;
}

int remove_key(int key)
{
    struct node **pp, *n;

    for (pp = &head; (n = *pp) != 0; pp = &n->next)
        if (n->key == key) {
            *pp = n->next;
            /* Unlinking comes first because free_node reuses n->next for the free list. */
            free_node(&pl, n);
            return 1;
        }
    return 0;
}

long total()
{
    struct node *n;
    long t = 0;
    for (n = head; n; n = n->next)
        t += n->weight;
    return t;
}

int keys_sorted()
{
    struct node *n = head;
    while (n && n->next) {
        if (n->key > n->next->key)
            return 0;
        n = n->next;
    }
    return 1;
}

int main()
{
    int i, k;

    pool_init(&pl);
    /* The recurrence gives k = 7, 4, 6, 16 and so on, twelve different values, so keys arrive
       unsorted. Weights add up to 10000 * 66 = 660000, which needs a long where int has 16 bits. */
    for (i = 0, k = 7; i < POOL; i++, k = (k * 5 + 3) % 17)
        if (!insert(k - 8, 10000L * i))
            return 1;
    if (insert(99, 1)) return 2;
    if (pl.in_use != POOL || !keys_sorted()) return 3;
    if (total() != 660000L) return 4;
    if (!remove_key(head->key)) return 5;
    if (remove_key(1000)) return 6;
    if (pl.in_use != POOL - 1 || pl.free == 0) return 7;
    /* Removing the second node while there is one, then the head, exercises both kinds of link. */
    while (head)
        remove_key(head->next ? head->next->key : head->key);
    if (pl.in_use != 0 || total() != 0) return 8;
    for (i = 0; i < POOL; i++)
        if (!insert(-i, i)) return 9;
    if (head->key != -(POOL - 1) || !keys_sorted()) return 10;
    return 0;
}
