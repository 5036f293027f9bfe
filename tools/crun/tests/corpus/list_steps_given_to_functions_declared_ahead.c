/* Functions declared ahead of their definitions take pointers to functions that return
   structure pointers, written out, through a typedef, two at once, and beside a pointer to
   functions returning char pointers; the calls come before the definitions. */
struct node { int v; struct node *next; };
typedef struct node *(*step)(struct node *);

struct node nodes[3];
char word[4];

int walk(int k, struct node *(*f)(struct node *));
int walk_typed(int k, step f);
int walk_twice(struct node *(*f)(struct node *), int k, struct node *(*g)(struct node *));
int pick(int i, char *(*at)(int), struct node *(*f)(struct node *));

struct node *following(struct node *p) { return p->next; }
struct node *itself(struct node *p) { return p; }
char *letter(int i) { return word + i; }

int main()
{
    nodes[0].next = &nodes[1];
    nodes[1].next = &nodes[2];
    nodes[0].v = 5;
    nodes[1].v = 7;
    nodes[2].v = 9;
    word[2] = 3;
    if (walk(0, following) != 7) return 1;
    if (walk(1, itself) != 7) return 2;
    if (walk_typed(1, following) != 9) return 3;
    if (walk_twice(following, 0, following) != 9) return 4;
    if (walk_twice(itself, 1, following) != 9) return 5;
    if (pick(2, letter, itself) != 12) return 6;
    return 0;
}

int walk(int k, struct node *(*f)(struct node *)) { return f(&nodes[k])->v; }
int walk_typed(int k, step f) { return f(&nodes[k])->v; }
int walk_twice(struct node *(*f)(struct node *), int k, struct node *(*g)(struct node *))
{
    return g(f(&nodes[k]))->v;
}
int pick(int i, char *(*at)(int), struct node *(*f)(struct node *)) { return *at(i) + f(&nodes[i])->v; }
