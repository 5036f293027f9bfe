/* a doubly linked list of timers whose nodes lie in a bank, with banked next and prev
   pointers; the list is closed by a sentinel node in common memory, reached through
   the same banked pointers. Timers are inserted in order, ticked and removed. */
struct timer {
    int due;
    int id;
    banked struct timer *next;
    banked struct timer *prev;
};

banked struct timer pool[6];
struct timer sentinel;
int fired[6];
int nfired;

void init(void)
{
    sentinel.next = &sentinel;
    sentinel.prev = &sentinel;
    sentinel.due = 32000;
}

void insert(banked struct timer *t)
{
    banked struct timer *at = sentinel.next;
    while (at->due <= t->due) at = at->next;
    t->next = at;
    t->prev = at->prev;
    at->prev->next = t;
    at->prev = t;
}

void unlink_timer(banked struct timer *t)
{
    t->prev->next = t->next;
    t->next->prev = t->prev;
    t->next = t->prev = 0;
}

void tick(int now)
{
    banked struct timer *t;
    while ((t = sentinel.next) != &sentinel && t->due <= now) {
        unlink_timer(t);
        fired[nfired++] = t->id;
    }
}

int count(void)
{
    int n = 0;
    banked struct timer *t;
    for (t = sentinel.next; t != &sentinel; t = t->next) n++;
    return n;
}

int main()
{
    int i;
    static int dues[6] = { 50, 10, 40, 10, 90, 30 };
    banked struct timer *t;

    init();
    if (count() != 0 || sentinel.next != &sentinel) return 1;
    for (i = 0; i < 6; i++) {
        pool[i].due = dues[i];
        pool[i].id = i;
        insert(&pool[i]);
    }
    if (count() != 6) return 2;
    t = sentinel.next;
    if (t != &pool[1] || t->next != &pool[3] || t->next->next->id != 5) return 3;
    if (sentinel.prev != pool + 4 || pool[4].next != &sentinel) return 4;
    unlink_timer(&pool[2]);
    if (pool[5].next != &pool[0] || pool[0].prev != &pool[5]) return 5;
    tick(35);
    if (nfired != 3 || fired[0] != 1 || fired[1] != 3 || fired[2] != 5) return 6;
    if (count() != 2 || sentinel.next->due != 50) return 7;
    pool[2].due = 60;
    insert(&pool[2]);
    t = sentinel.prev;
    if (t->id != 4 || t->prev->id != 2 || t->prev->prev->id != 0) return 8;
    tick(100);
    if (nfired != 6 || fired[4] != 2 || count() != 0) return 9;
    return 0;
}
