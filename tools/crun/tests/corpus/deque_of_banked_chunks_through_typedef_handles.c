/* a double-ended queue of task numbers kept in chunks of four that lie in a bank: chunks are
   linked both ways and recycled through a spare list; the ends are held by handle types
   (typedefs of banked pointers), and a near pointer names the state a caller works on. */
#define CHUNK 4

struct chunk {
    int item[CHUNK];
    banked struct chunk *prev;
    banked struct chunk *next;
};

typedef banked struct chunk *chunkp;
typedef banked chunkp *chunklink;

/* An empty deque has head and tail both zero, and first and last then mean nothing until a push
   sets them. In a single chunk the items are those from first up to, not including, last. */
struct deque {
    chunkp head, tail;
    unsigned char first, last;   /* head's first item, tail's one past the last */
    int size;
};

typedef near struct deque *dq;

banked struct chunk store[6];
chunkp spare;
near struct deque jobs;

/* Returns 0 when the spare list is empty. The chunk comes with its old links, so the caller sets
   prev and next. */
chunkp new_chunk(void)
{
    chunkp c = spare;
    if (c) spare = c->next;
    return c;
}

/* The spare list reuses next, so whatever the caller needs from c->next must be read before this
   call. */
void release(chunkp c)
{
    c->next = spare;
    spare = c;
}

/* The slot is the neighbour's link to the chunk, so one call both recycles the chunk and clears
   the link that would still point to it. */
void drop_chunk(chunklink slot)
{
    release(*slot);
    *slot = 0;
}

int push_back(dq d, int v)
{
    chunkp c;
    if (!d->tail || d->last == CHUNK) {
        if (!(c = new_chunk())) return 0;
        c->prev = d->tail;
        c->next = 0;
        /* In an empty deque the new chunk is the head too, and filling starts at item 0. */
        if (d->tail) d->tail->next = c; else { d->head = c; d->first = 0; }
        d->tail = c;
        d->last = 0;
    }
    d->tail->item[d->last++] = v;
    d->size++;
    return 1;
}

int push_front(dq d, int v)
{
    chunkp c;
    if (!d->head || d->first == 0) {
        if (!(c = new_chunk())) return 0;
        c->next = d->head;
        c->prev = 0;
        /* The mirror case fills downward from the chunk's end, so last is CHUNK and a following
           push_back takes a new chunk. */
        if (d->head) d->head->prev = c; else { d->tail = c; d->last = CHUNK; }
        d->head = c;
        d->first = CHUNK;
    }
    d->head->item[--d->first] = v;
    d->size++;
    return 1;
}

/* The deque must not be empty, as head is followed without a test. */
int pop_front(dq d)
{
    int v = d->head->item[d->first++];
    /* The size is tested first because the last item may also sit at the end of its chunk, where
       there is no next chunk to move to. */
    if (--d->size == 0) {
        release(d->head);
        d->head = d->tail = 0;
    } else if (d->first == CHUNK) {
        /* The head moves on first; the used chunk is then reached through the new head's prev. */
        d->head = d->head->next;
        drop_chunk(&d->head->prev);
        d->first = 0;
    }
    return v;
}

int pop_back(dq d)
{
    int v = d->tail->item[--d->last];
    if (--d->size == 0) {
        release(d->tail);
        d->head = d->tail = 0;
    } else if (d->last == 0) {
        d->tail = d->tail->prev;
        drop_chunk(&d->tail->next);
        d->last = CHUNK;
    }
    return v;
}

int spare_count(void)
{
    chunkp c;
    int n = 0;
    for (c = spare; c; c = c->next) n++;
    return n;
}

int main()
{
    dq d = &jobs;
    int i, sum;

    spare = 0;
    for (i = 5; i >= 0; i--) {
        store[i].next = spare;
        spare = &store[i];
    }
    for (i = 1; i <= 9; i++) push_back(d, i);
    for (i = 1; i <= 6; i++) push_front(d, -i);
    if (jobs.size != 15 || spare_count() != 1) return 1;
    if (jobs.head->item[jobs.first] != -6 || jobs.tail->item[jobs.last - 1] != 9) return 2;
    for (i = 0; i < 4; i++) push_back(d, 100 + i);
    for (i = 0; i < 3; i++) push_back(d, 200 + i);
    /* All six chunks are full but for two free places before -6 in the head, so push_back fails
       and changes nothing. */
    if (push_back(d, 300) || jobs.size != 22 || spare_count() != 0) return 3;
    if (pop_front(d) != -6 || pop_back(d) != 202 || pop_back(d) != 201) return 4;
    for (sum = 0, i = 0; i < 6; i++) sum += pop_front(d);
    if (sum != -5 - 4 - 3 - 2 - 1 + 1) return 5;
    if (spare_count() != 2 || jobs.head->prev != 0 || jobs.first != 1) return 6;
    for (sum = 0; jobs.size > 1; ) sum += pop_back(d);
    if (sum != 200 + 103 + 102 + 101 + 100 + 9 + 8 + 7 + 6 + 5 + 4 + 3 || jobs.head != jobs.tail) return 7;
    if (pop_front(d) != 2 || jobs.head || jobs.tail || spare_count() != 6) return 8;
    push_front(d, 42);
    push_back(d, 43);
    if (pop_back(d) != 43 || pop_back(d) != 42 || jobs.size != 0 || spare_count() != 6) return 9;
    return 0;
}
