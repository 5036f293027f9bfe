/* Pointers over three-byte banked code pointers whose functions return pointers: the word
   between the stars names the code pointers, so the pointer takes their addresses, stores a
   banked or a plain function through them and calls through them. */
struct node { int value; struct node *next; };

struct node chain[3] = { { 1, &chain[1] }, { 2, &chain[2] }, { 3, 0 } };

char *advance(char *s) { return s + 1; }

banked char *rewind_one(char *s) { return s - 1; }

banked struct node *follow(struct node *n) { return n->next; }

struct node *stay(struct node *n) { return n; }

char *(* banked mover)(char *);

char *(* banked *slot)(char *);

int sum_along(struct node *(* banked *walk)(struct node *), struct node *n)
{
    int total = 0;
    while (n) {
        total += n->value;
        n = (*walk)(n);
    }
    return total;
}

int main(void)
{
    char word[6] = "hello";
    struct node *(* banked step)(struct node *);
    struct node *(* banked *through)(struct node *);
    char *at;

    mover = advance;
    slot = &mover;
    at = (*slot)(word);
    if (*at != 'e') return 1;
    *slot = rewind_one;
    at = mover(at);
    if (at != word) return 2;
    at = slot[0](word + 4);
    if (*at != 'l') return 3;

    step = stay;
    through = &step;
    if ((*through)(&chain[1])->value != 2) return 4;
    *through = follow;
    if (step(&chain[0])->value != 2) return 5;
    if (sum_along(through, &chain[0]) != 6) return 6;
    if (sum_along(&step, &chain[1]) != 5) return 7;
    return 0;
}
