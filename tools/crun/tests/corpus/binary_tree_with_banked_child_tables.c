/* A binary search tree of keys in a bank: each node holds its two children in a table of banked pointers. */
struct tnode {
    int key;
    struct tnode * far kids[2];
};

typedef struct tnode * far tref;

banked struct tnode nodes[9];
int nn;
tref root;

void put(tref * far at, int key)
{
    /* The comparison gives 0 or 1 as the child index, so an equal key goes to the left. The loop
       ends on the empty link that the new node must fill. */
    while (*at)
        at = &(*at)->kids[key > (*at)->key];
    nodes[nn].key = key;
    *at = &nodes[nn++];
}

int depth(tref t)
{
    int a, b;
    if (!t)
        return 0;
    a = depth(t->kids[0]);
    b = depth(t->kids[1]);
    return 1 + (a > b ? a : b);
}

/* Returns the next free index in out, and each recursive call continues from the index the
   previous one returned. */
int inorder(tref t, int * far out, int n)
{
    if (t) {
        n = inorder(t->kids[0], out, n);
        out[n++] = t->key;
        n = inorder(t->kids[1], out, n);
    }
    return n;
}

banked int flat[9];

int main()
{
    static int keys[7] = { 50, 30, 70, 20, 40, 60, 80 };
    int i;
    tref t;
    tref * far kp;
    for (i = 0; i < 7; i++)
        put(&root, keys[i]);
    if (depth(root) != 3 || root != nodes)
        return 1;
    if (inorder(root, flat, 0) != 7)
        return 2;
    for (i = 1; i < 7; i++)
        if (flat[i - 1] >= flat[i])
            return 3;
    /* The search starts at the link to 40, which is nodes[4]; 45 is greater, so the eighth node
       hangs on its right and adds a fourth level. */
    put(&root->kids[0]->kids[1], 45);
    if (depth(root) != 4 || nodes[4].kids[1] != &nodes[7])
        return 4;
    t = root->kids[1];
    kp = t->kids;
    if (kp[1]->key != 80 || (*kp)->key != 60)
        return 5;
    kp++;
    /* 80 was inserted last of the seven keys, so its index in the bank is 6. */
    if ((*kp)->kids[0] || *kp - nodes != 6)
        return 6;
    if (sizeof(nodes[0].kids) != 2 * sizeof(t))
        return 7;
    return 0;
}
