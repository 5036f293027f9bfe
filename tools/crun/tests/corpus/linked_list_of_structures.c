/* structures with a pointer to their own type: a list built, walked and summed. */
struct node {
    int value;
    struct node *next;
};

struct node pool[5];

int main()
{
    struct node *head, *p;
    int i, sum, count;
    head = (struct node *)0;
    for (i = 0; i < 5; i++) {
        pool[i].value = i * 10;
        pool[i].next = head;
        head = &pool[i];
    }
    sum = 0;
    count = 0;
    for (p = head; p != (struct node *)0; p = p->next) {
        sum = sum + p->value;
        count++;
    }
    if (count != 5) return 1;
    if (sum != 100) return 2;
    if (head->value != 40) return 3;
    if (head->next->next->value != 20) return 4;
    return 0;
}
