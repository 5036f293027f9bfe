/* a set of keys in a binary search tree whose nodes lie in a bank; each node counts the nodes
   of its subtree, so the k-th smallest key and the rank of a key are found in one walk down.
   The tree hangs from a banked anchor node, and keys are inserted and removed through a
   banked pointer to the link that holds a node. */
struct tnode {
    int key;
    int size;
    banked struct tnode *left;
    banked struct tnode *right;
};

typedef banked struct tnode *tref;
typedef banked tref *tlink;

banked struct tnode pool[24];
banked struct tnode anchor;
tref spare;

void init_pool(void)
{
    int i;
    spare = 0;
    for (i = 23; i >= 0; i--) {
        pool[i].right = spare;
        spare = &pool[i];
    }
    anchor.left = anchor.right = 0;
    anchor.size = 0;
}

tref take(int key)
{
    tref n = spare;
    spare = n->right;
    n->key = key;
    n->size = 1;
    n->left = n->right = 0;
    return n;
}

void give_back(tref n)
{
    n->right = spare;
    spare = n;
}

int size_of(tref n)
{
    return n ? n->size : 0;
}

int insert(int key)
{
    tlink link = &anchor.left;
    tref n;
    for (n = *link; n; n = key < n->key ? n->left : n->right)
        if (n->key == key) return 0;
    while (*link) {
        (*link)->size++;
        link = key < (*link)->key ? &(*link)->left : &(*link)->right;
    }
    *link = take(key);
    return 1;
}

int kth(int k)
{
    tref n = anchor.left;
    while (n) {
        int l = size_of(n->left);
        if (k < l) n = n->left;
        else if (k == l) return n->key;
        else { k -= l + 1; n = n->right; }
    }
    return -1;
}

int rank(int key)
{
    tref n = anchor.left;
    int r = 0;
    while (n) {
        if (key < n->key) n = n->left;
        else if (key == n->key) return r + size_of(n->left);
        else { r += size_of(n->left) + 1; n = n->right; }
    }
    return -1;
}

tref detach_min(tlink link)
{
    tref n;
    while ((*link)->left) {
        (*link)->size--;
        link = &(*link)->left;
    }
    n = *link;
    *link = n->right;
    return n;
}

int remove_key(int key)
{
    tlink link = &anchor.left;
    tref n, m;
    if (rank(key) < 0) return 0;
    while ((*link)->key != key) {
        (*link)->size--;
        link = key < (*link)->key ? &(*link)->left : &(*link)->right;
    }
    n = *link;
    if (!n->left) *link = n->right;
    else if (!n->right) *link = n->left;
    else {
        m = detach_min(&n->right);
        m->left = n->left;
        m->right = n->right;
        m->size = n->size - 1;
        *link = m;
    }
    give_back(n);
    return 1;
}

/* the number of nodes below n, or -100 when a count or the order is wrong */
int check(tref n)
{
    int l, r;
    if (!n) return 0;
    l = check(n->left);
    r = check(n->right);
    if (l < 0 || r < 0 || n->size != l + r + 1) return -100;
    if (n->left && n->left->key >= n->key) return -100;
    if (n->right && n->right->key <= n->key) return -100;
    return n->size;
}

int main()
{
    static int keys[12] = { 50, 20, 80, 10, 30, 70, 90, 25, 35, 60, 75, 5 };
    int i;
    init_pool();
    for (i = 0; i < 12; i++)
        if (!insert(keys[i])) return 1;
    if (insert(30) || anchor.left->size != 12) return 2;
    if (check(anchor.left) != 12) return 3;
    if (kth(0) != 5 || kth(5) != 35 || kth(11) != 90 || kth(12) != -1) return 4;
    if (rank(60) != 7 || rank(5) != 0 || rank(61) != -1) return 5;
    if (!remove_key(20) || remove_key(20)) return 6;
    if (!remove_key(5) || !remove_key(90)) return 7;
    if (!remove_key(50)) return 8;
    if (check(anchor.left) != 8) return 9;
    if (kth(0) != 10 || kth(3) != 35 || kth(7) != 80 || rank(70) != 5) return 10;
    for (i = 0; i < 4; i++) insert(100 + i);
    if (check(anchor.left) != 12 || kth(11) != 103) return 11;
    i = 0;
    while (spare) { i++; spare = spare->right; }
    if (i != 12) return 12;
    return 0;
}
