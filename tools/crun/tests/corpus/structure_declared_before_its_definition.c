/* struct node; alone declares the tag: a structure that points to it is defined next, and the
   node itself after that, as two structures that point to each other are written. */
struct node;
struct list;

struct list {
    struct node *head;
    int count;
};

struct node {
    int value;
    struct node *next;
    struct list *owner;
};

struct node;

struct list items;
struct node cells[3];

int main()
{
    int i, sum;
    struct node *n;
    items.head = 0;
    items.count = 0;
    for (i = 0; i < 3; i++) {
        cells[i].value = (i + 1) * 10;
        cells[i].next = items.head;
        cells[i].owner = &items;
        items.head = &cells[i];
        items.count++;
    }
    sum = 0;
    for (n = items.head; n != 0; n = n->next)
        sum += n->value + n->owner->count;
    if (sum != 69)
        return 1;
    return 0;
}
