/* A pointer to a structure may be declared before the structure is defined, with or without
   a "struct tag;" before it: file-level, static and extern pointers, prototypes whose
   parameters point to it or that return such a pointer, old-style parameters, and a local
   pointer to a structure the function defines after it. Each is used after the definition. */
struct queue;
struct queue *current;
struct item *first_item;
static struct item *spare;
extern struct item *last_item;

void put(struct queue *q, struct item *it);
struct item *take(struct queue *);
int count(struct queue *q);

struct item {
    int value;
    struct item *next;
};

struct queue {
    struct item *head;
    struct item *tail;
    int n;
};

struct item *last_item;
struct item items[4];
struct queue queues[2];

void put(struct queue *q, struct item *it)
{
    it->next = 0;
    if (q->tail)
        q->tail->next = it;
    else
        q->head = it;
    q->tail = it;
    q->n++;
}

struct item *take(struct queue *q)
{
    struct item *it;
    it = q->head;
    if (it) {
        q->head = it->next;
        if (q->head == 0)
            q->tail = 0;
        q->n--;
    }
    return it;
}

int count(q)
struct queue *q;
{
    return q->n;
}

int local_shape()
{
    struct point *pp;
    struct point {
        int x;
        int y;
    } pt;
    pp = &pt;
    pp->x = 3;
    pp->y = 4;
    return pt.x * pt.y;
}

int main()
{
    int i;
    current = &queues[0];
    for (i = 0; i < 4; i++) {
        items[i].value = (i + 1) * 10;
        put(current, &items[i]);
    }
    if (count(current) != 4)
        return 1;
    first_item = take(current);
    if (first_item->value != 10)
        return 2;
    if (take(current)->value != 20)
        return 3;
    last_item = current->tail;
    if (last_item->value != 40)
        return 4;
    spare = first_item + 3;
    if (spare != last_item || spare - first_item != 3)
        return 5;
    if (count(current) != 2)
        return 6;
    if (local_shape() != 12)
        return 7;
    return 0;
}
