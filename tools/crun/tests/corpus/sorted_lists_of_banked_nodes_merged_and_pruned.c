/* two sorted lists of records kept in a bank: nodes come from a banked pool through a free
   list, are inserted and deleted through a pointer to the link that reaches them, the two lists
   are merged by relinking, and the nodes whose flag bit is set are pruned afterwards. */
#define POOL 16

struct node {
    int key;
    unsigned weight : 6;
    unsigned marked : 1;
    unsigned spare : 1;
    char tag;
    banked struct node *next;
};

typedef banked struct node *nref;
typedef banked nref *nlink;

banked struct node pool[POOL];
nref free_list;
nref evens, odds;
int live;

void init_pool(void)
{
    int i;
    free_list = 0;
    for (i = POOL - 1; i >= 0; i--) {
        pool[i].next = free_list;
        free_list = &pool[i];
    }
    live = 0;
}

nref take(void)
{
    nref n = free_list;
    if (n != 0) {
        free_list = n->next;
        n->next = 0;
        live++;
    }
    return n;
}

void give(nref n)
{
    n->next = free_list;
    free_list = n;
    live--;
}

/* the link at which a node with `key' belongs (or where it lies) */
nlink find_link(nlink head, int key)
{
    while (*head != 0 && (*head)->key < key) head = &(*head)->next;
    return head;
}

int insert(nlink head, int key, char tag)
{
    nlink at = find_link(head, key);
    nref n;
    if (*at != 0 && (*at)->key == key) return 0;
    n = take();
    if (n == 0) return 0;
    n->key = key;
    n->tag = tag;
    n->weight = key & 63;
    n->marked = (key % 3) == 0;
    n->next = *at;
    *at = n;
    return 1;
}

int delete(nlink head, int key)
{
    nlink at = find_link(head, key);
    nref n = *at;
    if (n == 0 || n->key != key) return 0;
    *at = n->next;
    give(n);
    return 1;
}

nref merge(nref a, nref b)
{
    nref head = 0;
    nlink tail = &head;
    while (a != 0 && b != 0) {
        nlink from = a->key <= b->key ? &a : &b;
        *tail = *from;
        tail = &(*from)->next;
        *from = (*from)->next;
    }
    *tail = a != 0 ? a : b;
    return head;
}

int prune(nlink head)
{
    int gone = 0;
    while (*head != 0) {
        if ((*head)->marked) {
            nref n = *head;
            *head = n->next;
            give(n);
            gone++;
        } else {
            head = &(*head)->next;
        }
    }
    return gone;
}

int main()
{
    static int keys[] = { 40, 12, 7, 33, 18, 25, 4, 61, 9, 30 };
    int i, sum = 0, last = -1, count = 0;
    nref p;
    init_pool();
    evens = odds = 0;
    for (i = 0; i < 10; i++)
        insert(keys[i] % 2 ? &odds : &evens, keys[i], (char)('a' + i));
    if (live != 10) return 1;
    if (insert(&evens, 18, 'z')) return 2;
    if (!delete(&odds, 33) || delete(&odds, 33)) return 3;
    if (evens->key != 4 || odds->key != 7) return 4;
    if (find_link(&odds, 8) != &odds->next || *find_link(&evens, 99) != 0) return 5;
    p = merge(evens, odds);
    evens = odds = 0;
    for (; p != 0; p = p->next) {
        if (p->key <= last) return 6;
        last = p->key;
        sum += p->key + p->weight;
        count++;
        if (count == 1) evens = p;
    }
    if (count != 9 || sum != 412) return 7;
    if (prune(&evens) != 4) return 8;
    for (p = evens, count = 0, sum = 0; p != 0; p = p->next, count++) {
        if (p->marked) return 9;
        sum += p->tag;
    }
    if (count != 5 || live != 5) return 10;
    if (sum != 505) return 11;
    return 0;
}
