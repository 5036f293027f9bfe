/* a binary search tree of names in a node pool: insert, find, delete, in-order walk, height */
#define offsetof(t, m) ((unsigned)&((t *)0)->m)

struct tnode {
    char name[8];
    int count;
    struct tnode *left, *right;
};

struct tnode pool[20];
/* Index of the next unused pool entry. Nodes unlinked by delete are not handed back, so this
   counts allocations rather than live nodes. */
int used;
char order[80];
/* Write position shared by the whole recursion of walk; it must be set to the start of a buffer
   before the outermost call. */
char *op;

int cmp(const char *a, const char *b)
{
    /* Stops at the first difference or at the end of a, so a proper prefix sorts first: its
       terminating zero is compared with the other string's next character. */
    while (*a && *a == *b)
        ++a, ++b;
    return *a - *b;
}

/* Returns the root of the subtree, which the caller must store back, since an empty link is filled
   only through that assignment. */
struct tnode *insert(struct tnode *t, const char *s)
{
    int c, i;

    if (t == 0) {
        t = &pool[used++];
        for (i = 0; i < 7 && s[i]; i++)
            t->name[i] = s[i];
        t->name[i] = 0;
        t->count = 1;
        t->left = t->right = 0;
    } else if ((c = cmp(s, t->name)) == 0)
        t->count++;
    else if (c < 0)
        t->left = insert(t->left, s);
    else
        t->right = insert(t->right, s);
    return t;
}

/* Yields the address of the link rather than the node, so delete can rewrite the parent's pointer
   or root itself. A missing name gives the address of a null link. */
struct tnode **find(struct tnode **link, const char *s)
{
    int c;
    while (*link && (c = cmp(s, (*link)->name)) != 0)
        link = c < 0 ? &(*link)->left : &(*link)->right;
    return link;
}

void delete(struct tnode **link)
{
    struct tnode *t = *link, **m;

    if (!t->left)
        *link = t->right;
    else if (!t->right)
        *link = t->left;
    else {
        /* With two children, m ends on the link to the smallest node of the right subtree, which
           has no left child. */
        for (m = &t->right; (*m)->left; m = &(*m)->left)
            ;
        /* The successor is unlinked before it takes over the children. If it is the right child
           itself, m is that very link, and copying it first would leave the node pointing to
           itself. */
        t = *m;
        *m = t->right;
        t->left = (*link)->left;
        t->right = (*link)->right;
        *link = t;
    }
}

void walk(struct tnode *t)
{
    char *s;
    if (!t)
        return;
    walk(t->left);
    for (s = t->name; *s; )
        *op++ = *s++;
    *op++ = '0' + t->count;
    *op++ = ' ';
    *op = 0;
    walk(t->right);
}

int height(struct tnode *t)
{
    int l, r;
    if (!t)
        return 0;
    l = height(t->left);
    r = height(t->right);
    return 1 + (l > r ? l : r);
}

char *words = "mov add sub mov cmp jmp add mov and ora eor bit";

int main()
{
    struct tnode *root = 0, **l;
    char w[8];
    char *p = words;
    int n;

    while (*p) {
        for (n = 0; *p && *p != ' '; )
            w[n++] = *p++;
        w[n] = 0;
        if (*p)
            p++;
        root = insert(root, w);
    }
    /* The longest path is mov, add, cmp, jmp, eor. */
    if (used != 9 || height(root) != 5) return 1;
    op = order;
    walk(root);
    if (cmp(order, "add2 and1 bit1 cmp1 eor1 jmp1 mov3 ora1 sub1 ")) return 2;
    l = find(&root, "mov");
    if (*l != root || (*l)->count != 3) return 3;
    delete(l);
    if (cmp(root->name, "ora") || *find(&root, "mov")) return 4;
    delete(find(&root, "add"));
    delete(find(&root, "bit"));
    op = order;
    walk(root);
    if (cmp(order, "and1 cmp1 eor1 jmp1 ora1 sub1 ")) return 5;
    if (offsetof(struct tnode, count) != sizeof(pool[0].name) || offsetof(struct tnode, left) >= offsetof(struct tnode, right)) return 6;
    return 0;
}
