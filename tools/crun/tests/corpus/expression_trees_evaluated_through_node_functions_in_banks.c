/* arithmetic expression trees built from a pool of nodes in a bank: every node carries the
   function that evaluates it, which reaches its children through banked pointers and calls
   their own functions; a pass rewrites nodes in place by swapping their functions. */
struct node;
typedef banked struct node *nref;
typedef int (*eval_fn)(nref n);

struct node {
    eval_fn eval;
    int value;
    nref left;
    nref right;
};

banked struct node pool[16];
int used;
int evaluations;
int vars[3];

int eval_num(nref n) { evaluations++; return n->value; }
int eval_add(nref n) { evaluations++; return n->left->eval(n->left) + n->right->eval(n->right); }
int eval_sub(nref n) { evaluations++; return n->left->eval(n->left) - n->right->eval(n->right); }
int eval_mul(nref n) { evaluations++; return (*n->left->eval)(n->left) * (*n->right->eval)(n->right); }
int eval_neg(nref n) { evaluations++; return -n->left->eval(n->left); }
int eval_var(nref n) { evaluations++; return vars[n->value]; }

nref make(eval_fn f, int v, nref l, nref r)
{
    nref n = &pool[used++];
    n->eval = f;
    n->value = v;
    n->left = l;
    n->right = r;
    return n;
}

nref num(int v) { return make(eval_num, v, 0, 0); }

int count_nodes(nref n, eval_fn kind)
{
    if (!n) return 0;
    return (n->eval == kind) + count_nodes(n->left, kind) + count_nodes(n->right, kind);
}

/* folds every subtree without a variable into one number node */
int fold(nref n)
{
    int l, r;
    if (n->eval == eval_num) return 1;
    if (n->eval == eval_var) return 0;
    l = fold(n->left);
    r = n->right ? fold(n->right) : 1;
    if (l && r) {
        n->value = n->eval(n);
        n->eval = eval_num;
        n->left = n->right = 0;
        return 1;
    }
    return 0;
}

int main()
{
    nref x, e, t, a, b;
    eval_fn ops[4];

    ops[0] = eval_add;
    ops[1] = eval_sub;
    ops[2] = eval_mul;
    ops[3] = eval_neg;
    /* (3 + 4) * (10 - -2) */
    e = make(ops[2], 0, 0, 0);
    a = num(3);
    e->left = make(ops[0], 0, a, num(4));
    b = make(ops[3], 0, num(2), 0);
    a = num(10);
    e->right = make(ops[1], 0, a, b);
    if (used != 8) return 1;
    if (e->eval(e) != 84 || evaluations != 8) return 2;
    if (count_nodes(e, eval_num) != 4 || count_nodes(e, eval_neg) != 1) return 3;

    /* e + x * 3, with x a number and then a variable, which keeps its product from folding */
    x = num(5);
    a = make(eval_mul, 0, x, num(3));
    t = make(eval_add, 0, e, a);
    if (t->eval(t) != 99) return 4;
    x->eval = eval_var;
    x->value = 2;
    vars[2] = -6;
    if (t->eval(t) != 66) return 5;
    if (fold(t) != 0 || e->eval != eval_num || e->value != 84 || e->left != 0) return 6;
    if (count_nodes(t, eval_num) != 2 || t->right->eval != eval_mul || t->right != a) return 7;
    evaluations = 0;
    vars[2] = 1;
    if (t->eval(t) != 87 || evaluations != 5) return 8;
    if (pool[0].eval != eval_num || pool[0].value != 84 || &pool[0] != e) return 9;
    return 0;
}
