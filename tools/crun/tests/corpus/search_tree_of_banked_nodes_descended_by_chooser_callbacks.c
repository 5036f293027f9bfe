/* a search tree whose nodes lie in a bank is descended by chooser callbacks that take a banked
   node and hand back the child to go to; a function hands out the chooser for a key, and the
   nodes are visited in order by a walker that takes a visitor with a banked accumulator. */
struct node;
typedef banked struct node *nref;
typedef nref (*chooser)(nref n);

struct node {
    int key;
    nref left, right;
};

banked struct node pool[9];
int used;
int wanted;
banked int acc[2];

nref go_left(nref n) { return n->left; }
nref go_right(nref n) { return n->right; }
nref stay(nref n) { return 0; }

chooser toward(int key, nref n)
{
    return key < n->key ? go_left : key > n->key ? go_right : stay;
}

nref insert(nref root, int key)
{
    nref n = &pool[used++];
    nref at = root;
    chooser c;

    n->key = key;
    n->left = n->right = 0;
    if (root == 0) return n;
    for (;;) {
        c = toward(key, at);
        if (c == stay) return root;
        if ((*c)(at) == 0) break;
        at = c(at);
    }
    if (c == go_left) at->left = n;
    else at->right = n;
    return root;
}

nref descend(nref n, chooser c, int *depth)
{
    *depth = 0;
    while (n != 0 && (*c)(n) != 0) { n = (*c)(n); ++*depth; }
    return n;
}

nref find(nref n, int key, int *depth)
{
    chooser c;
    *depth = 0;
    while (n != 0) {
        c = toward(key, n);
        if (c == stay) return n;
        n = c(n);
        ++*depth;
    }
    return 0;
}

void walk(nref n, void (*visit)(nref, banked int *), banked int *a)
{
    if (n == 0) return;
    walk(n->left, visit, a);
    visit(n, a);
    walk(n->right, visit, a);
}

void sum_keys(nref n, banked int *a) { a[0] += n->key; a[1]++; }
void check_order(nref n, banked int *a)
{
    if (n->key < a[0]) a[1] = -1000;
    a[0] = n->key;
}

int main()
{
    static int keys[] = { 50, 30, 70, 20, 40, 60, 80, 35 };
    nref root = 0;
    nref n;
    int i, depth;

    for (i = 0; i < 8; i++) root = insert(root, keys[i]);
    if (root != pool || used != 8) return 1;
    n = descend(root, go_left, &depth);
    if (n == 0 || n->key != 20 || depth != 2) return 2;
    n = descend(root, go_right, &depth);
    if (n->key != 80 || depth != 2) return 3;
    if (descend(root, stay, &depth) != root || depth != 0) return 4;

    n = find(root, 35, &depth);
    if (n != &pool[7] || depth != 3) return 5;
    if (find(root, 36, &depth) != 0 || depth != 4) return 6;
    if (toward(60, root) != go_right || toward(50, root) != stay) return 7;

    acc[0] = acc[1] = 0;
    walk(root, sum_keys, acc);
    if (acc[0] != 385 || acc[1] != 8) return 8;
    acc[0] = acc[1] = 0;
    walk(root, check_order, acc);
    if (acc[0] != 80 || acc[1] != 0) return 9;
    root = insert(root, 35);
    if (used != 9 || find(root, 35, &depth) != &pool[7]) return 10;
    return 0;
}
