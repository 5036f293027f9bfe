/* An editor keeps its edits in a bank and an undo history of banked pointers to them in a
   plain structure, with a cursor over the history: edits are pushed with *top++, popped with
   *--top, the depth is a difference, and an entry is moved to its neighbour in place. */
struct edit {
    int pos;
    int len;
    char op;   /* 'i' insert, 'd' delete */
};

struct history {
    struct edit * banked *top;
    banked struct edit *stack[6];
    int undone;
};

banked struct edit edits[8];
int text_len;

void apply(banked struct edit *e, int forward)
{
    if ((e->op == 'i') == (forward != 0))
        text_len += e->len;
    else
        text_len -= e->len;
}

int push(struct history *h, banked struct edit *e)
{
    if (h->top == &h->stack[6])
        return 0;
    *h->top++ = e;
    apply(e, 1);
    return 1;
}

int undo(struct history *h)
{
    if (h->top <= h->stack)
        return 0;
    apply(*--h->top, 0);
    h->undone++;
    return 1;
}

int depth(struct history *h)
{
    return h->top - h->stack;
}

int main()
{
    struct history h;
    banked struct edit *e;
    struct edit * banked *p;
    int k;

    h.top = h.stack;
    h.undone = 0;
    text_len = 100;

    if (sizeof(*h.top) != sizeof(banked struct edit *)) return 1;
    if (sizeof(**h.top) != sizeof(struct edit)) return 2;
    if (sizeof(h.stack) != 6 * sizeof(e)) return 3;
    if (sizeof(h.top[0]->op) != 1) return 4;

    for (e = edits, k = 1; e < edits + 8; e++, k++) {
        e->pos = k * 10;
        e->len = k;
        e->op = k % 3 ? 'i' : 'd';
    }

    for (e = edits; push(&h, e); e++)
        ;
    if (e - edits != 6) return 5;
    if (depth(&h) != 6) return 6;
    if (text_len != 100 + 1 + 2 - 3 + 4 + 5 - 6) return 7;

    if (!undo(&h) || !undo(&h)) return 8;
    if (depth(&h) != 4 || text_len != 100 + 1 + 2 - 3 + 4) return 9;
    if (h.top[-1] != &edits[3]) return 10;

    /* the newest entry now names the following edit, grown by 2 */
    p = h.top - 1;
    (*p)++;
    (*p)->len += 2;
    if (h.stack[3] != edits + 4 || edits[4].len != 7) return 11;
    --*p;
    p[0]->pos -= 5;
    if (edits[3].pos != 35) return 12;
    p -= 3;
    if (p != h.stack || *p != edits) return 13;
    p += 2;
    if ((*p)->op != 'd' || p[1]->len != 4) return 14;

    while (undo(&h))
        ;
    if (h.undone != 6 || text_len != 100) return 15;
    if (h.top != h.stack || depth(&h) != 0) return 16;
    if (!push(&h, edits + 4) || h.top - h.stack != 1) return 17;
    if (text_len != 107) return 18;
    return 0;
}
