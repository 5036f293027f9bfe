/* parser options: -mc */
/* A banked function that returns a structure pointer goes, with its bank, to the parameter of a
   function declared ahead of its definition, which calls it. */
struct node { int v; struct node *next; };
struct node nodes[3];

int walk(int k, struct node *(*f)(struct node *));

banked struct node *following(struct node *p) { return p->next; }

int main()
{
    nodes[0].next = &nodes[1];
    nodes[1].v = 7;
    if (walk(0, following) != 7) return 1;
    if (walk(1, following) != 0) return 2;
    return 0;
}

int walk(int k, struct node *(*f)(struct node *))
{
    struct node *p;
    p = f(&nodes[k]);
    if (p == 0) return 0;
    return p->v;
}
