/* a Huffman coder's table builder: letter counts of a text give leaves in a node pool in a bank;
   the two lightest roots are joined again and again, each symbol's code length is its depth
   found by a recursive walk, and the coded size and the Kraft sum check the result. */
#define MAXSYM 26
#define MAXNODE (2 * MAXSYM)

struct node {
    long weight;
    banked struct node *left, *right;
    int symbol;
};

typedef banked struct node *noderef;

banked struct node pool[MAXNODE];
banked struct node *roots[MAXSYM];
int nroots, nnodes;
int count[MAXSYM];
unsigned char length[MAXSYM];

noderef leaf(int symbol, long weight)
{
    noderef n = &pool[nnodes++];
    n->weight = weight;
    n->left = n->right = 0;
    n->symbol = symbol;
    return n;
}

/* takes the lightest root out of the list (the first of equal ones) */
noderef take_lightest(void)
{
    int i, best = 0;
    banked struct node *n;
    for (i = 1; i < nroots; i++)
        if (roots[i]->weight < roots[best]->weight) best = i;
    n = roots[best];
    for (i = best; i < nroots - 1; i++) roots[i] = roots[i + 1];
    nroots--;
    return n;
}

void walk(banked struct node *n, int depth)
{
    if (!n->left) {
        length[n->symbol] = depth ? depth : 1;
        return;
    }
    walk(n->left, depth + 1);
    walk(n->right, depth + 1);
}

noderef build(char *text)
{
    int i;
    banked struct node *a, *b, *n;
    for (i = 0; i < MAXSYM; i++) count[i] = 0;
    while (*text) {
        if (*text >= 'a' && *text <= 'z') count[*text - 'a']++;
        text++;
    }
    nroots = nnodes = 0;
    for (i = 0; i < MAXSYM; i++)
        if (count[i]) roots[nroots++] = leaf(i, count[i]);
    while (nroots > 1) {
        a = take_lightest();
        b = take_lightest();
        n = leaf(-1, a->weight + b->weight);
        n->left = a;
        n->right = b;
        roots[nroots++] = n;
    }
    walk(roots[0], 0);
    return roots[0];
}

long coded_bits(void)
{
    long bits = 0;
    int i;
    for (i = 0; i < MAXSYM; i++) bits += (long)count[i] * length[i];
    return bits;
}

/* the sum of 2 to the power (16 - length) over the symbols: 65536 for a full code */
long kraft(void)
{
    long sum = 0;
    int i;
    for (i = 0; i < MAXSYM; i++)
        if (count[i]) sum += 1L << (16 - length[i]);
    return sum;
}

int main(void)
{
    noderef top;
    top = build("abracadabra");
    if (top->weight != 11 || nnodes != 9) return 1;
    if (length['a' - 'a'] != 1 || coded_bits() != 23) return 2;
    if (kraft() != 65536L) return 3;
    top = build("the quick brown fox jumps over the lazy dog and then sleeps in the sun");
    if (top->weight != 56 || kraft() != 65536L) return 4;
    if (coded_bits() != 247) return 5;
    if (length['e' - 'a'] > length['z' - 'a']) return 6;
    top = build("zzzz");
    if (nnodes != 1 || length['z' - 'a'] != 1 || coded_bits() != 4) return 7;
    return 0;
}
