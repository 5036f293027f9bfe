/* a keyed list whose nodes lie in a bank: each node holds a banked pointer to the next one and
   a plain pointer to its label in common memory; nodes come from a free list, are inserted in
   key order, found, unlinked and given back, and the labels are read and stepped through the
   members of the banked nodes. */
#define NODES 6

struct node {
    int key;
    banked struct node *next;
    char *label;
    unsigned char uses;
};

/* a pointer to a banked node, for the results of functions (a kind word before a function's
   name names the function) */
typedef banked struct node *node_ref;

banked struct node pool[NODES];
banked struct node *free_list;
banked struct node *head;

char *names[] = { "zero", "one", "two", "three", "four", "five", "six", "seven" };

void init_pool(void)
{
    int i;
    free_list = 0;
    for (i = NODES - 1; i >= 0; i--) {
        pool[i].next = free_list;
        free_list = &pool[i];
    }
    head = 0;
}

node_ref take(void)
{
    banked struct node *n = free_list;
    if (n) free_list = n->next;
    return n;
}

int insert(int key)
{
    banked struct node *n, *p;
    n = take();
    if (n == 0) return 0;
    n->key = key;
    n->label = names[key & 7];
    n->uses = 0;
    if (head == 0 || head->key > key) {
        n->next = head;
        head = n;
        return 1;
    }
    for (p = head; p->next && p->next->key < key; p = p->next) ;
    n->next = p->next;
    p->next = n;
    return 1;
}

node_ref find(int key)
{
    banked struct node *p;
    for (p = head; p; p = p->next)
        if (p->key == key) {
            p->uses++;
            return p;
        }
    return 0;
}

int unlink_key(int key)
{
    banked struct node *p = head, *prev = 0;
    while (p && p->key != key) {
        prev = p;
        p = p->next;
    }
    if (p == 0) return 0;
    if (prev) prev->next = p->next;
    else head = p->next;
    p->next = free_list;
    free_list = p;
    return 1;
}

int count(void)
{
    int n = 0;
    banked struct node *p;
    for (p = head; p; p = p->next) n++;
    return n;
}

int keys_in_order(void)
{
    int sum = 0;
    banked struct node *p;
    for (p = head; p; p = p->next) sum = sum * 10 + p->key;
    return sum;
}

int main()
{
    banked struct node *n;
    int len;
    init_pool();
    insert(5); insert(2); insert(7); insert(1); insert(3);
    if (keys_in_order() != 12357) return 1;
    if (!insert(4) || insert(6)) return 2;
    if (count() != NODES || head->key != 1 || head->next->next->next->key != 4) return 3;
    n = find(3);
    if (n == 0 || n->label[0] != 't' || n->label[2] != 'r') return 4;
    find(3);
    if (n->uses != 2) return 5;
    if (!unlink_key(1) || !unlink_key(7) || unlink_key(9)) return 6;
    if (keys_in_order() != 2345) return 7;
    if (!insert(6)) return 8;
    if (keys_in_order() != 23456) return 9;
    /* a label walked through its member: the node's other members stay */
    n = find(4);
    len = 0;
    while (*n->label) {
        n->label++;
        len++;
    }
    if (len != 4 || n->key != 4 || n->uses != 1) return 10;
    n->label -= 4;
    if (n->label != names[4]) return 11;
    if (head->next->next->label[1] != 'o') return 12;
    return 0;
}
