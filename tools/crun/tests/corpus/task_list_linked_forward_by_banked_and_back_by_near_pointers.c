/* A doubly linked list of tasks in page zero: forward links are banked pointers, back links near
   ones. A near pointer's value goes to a banked link through a cast, which widens it. */
struct task {
    struct task * banked next;
    struct task * near prev;
    char name;
    int prio;
};

near struct task slots[5];
struct task * banked head;

void link_after(struct task * near at, struct task * near t)
{
    t->prev = at;
    t->next = at->next;
    if (at->next)
        at->next->prev = t;
    at->next = (struct task * banked)t;
}

void unlink_task(struct task * near t)
{
    if (t->prev)
        t->prev->next = t->next;
    else
        head = t->next;
    if (t->next)
        t->next->prev = t->prev;
    t->next = 0;
    t->prev = 0;
}

int sum_forward(void)
{
    int s = 0;
    struct task * banked p;
    for (p = head; p; p = p->next)
        s = s * 3 + p->prio;
    return s;
}

int sum_backward(struct task * near last)
{
    int s = 0;
    struct task * near p;
    for (p = last; p; p = p->prev)
        s = s * 3 + p->prio;
    return s;
}

int main()
{
    int i;
    for (i = 0; i < 5; i++) {
        slots[i].name = (char)('a' + i);
        slots[i].prio = i + 1;
        slots[i].next = 0;
        slots[i].prev = 0;
    }
    head = &slots[0];
    link_after(&slots[0], &slots[1]);
    link_after(&slots[1], &slots[2]);
    link_after(&slots[2], &slots[3]);
    if (sum_forward() != ((1 * 3 + 2) * 3 + 3) * 3 + 4) return 1;
    if (sum_backward(&slots[3]) != ((4 * 3 + 3) * 3 + 2) * 3 + 1) return 2;
    unlink_task(&slots[1]);
    if (slots[2].prev != &slots[0]) return 3;
    if (head->next != &slots[2]) return 4;
    unlink_task(&slots[0]);
    if (head != &slots[2]) return 5;
    link_after(&slots[3], &slots[4]);
    if (sum_forward() != (3 * 3 + 4) * 3 + 5) return 6;
    if (slots[4].prev->prev->name != 'c') return 7;
    return 0;
}
