/* Functions declared ahead of their definitions take tables of pointers to functions that
   return structure pointers, as pointers to those pointers written out, through a typedef and
   as a table parameter; the calls come before the definitions. */
struct node { int v; struct node *next; };
typedef struct node *(*step)(struct node *);

struct node nodes[3];
step steps[3];

int run(int k, struct node *(**pp)(struct node *), int count);
int run_typed(int k, step *pp);
int run_table(int k, struct node *(*t[])(struct node *));
int run_both(int k, struct node *(**pp)(struct node *), step *q);

struct node *following(struct node *p) { return p->next; }
struct node *itself(struct node *p) { return p; }

int main()
{
    nodes[0].next = &nodes[1];
    nodes[1].next = &nodes[2];
    nodes[1].v = 7;
    nodes[2].v = 9;
    steps[0] = following;
    steps[1] = itself;
    steps[2] = following;
    if (run(0, steps, 3) != 9) return 1;
    if (run_typed(0, steps + 1) != 7) return 2;
    if (run_table(1, steps) != 9) return 3;
    if (run_both(1, steps, steps + 2) != 7) return 4;
    return 0;
}

int run(int k, struct node *(**pp)(struct node *), int count)
{
    struct node *p;
    p = &nodes[k];
    while (count-- > 0) {
        p = (*pp)(p);
        pp++;
    }
    return p->v;
}
int run_typed(int k, step *pp) { return pp[1](pp[0](&nodes[k]))->v; }
int run_table(int k, struct node *(*t[])(struct node *)) { return t[2](&nodes[k])->v; }
int run_both(int k, step *pp, struct node *(**q)(struct node *)) { return pp[k](q[0](&nodes[0]))->v; }
