/* a dictionary of words over the letters a to h kept as a trie whose nodes lie in a bank:
   each node holds a table of banked pointers to its children and counts the words through
   it. Words are added, counted by prefix, removed (freeing emptied nodes through a banked
   pointer to the child slot) and listed in order into a common buffer. */
#define LETTERS 8

struct trie {
    banked struct trie *child[LETTERS];
    unsigned char through;
    unsigned char ends;
};

typedef banked struct trie *tnode;

banked struct trie nodes[40];
banked struct trie top;
int nodes_used;
tnode recycled;

tnode make_node(void)
{
    tnode n;
    int i;
    if (recycled) {
        n = recycled;
        recycled = n->child[0];
    } else n = &nodes[nodes_used++];
    for (i = 0; i < LETTERS; i++) n->child[i] = 0;
    n->through = n->ends = 0;
    return n;
}

void add(char *w)
{
    tnode n = &top;
    banked tnode *slot;
    n->through++;
    for (; *w; w++) {
        slot = &n->child[*w - 'a'];
        if (!*slot) *slot = make_node();
        n = *slot;
        n->through++;
    }
    n->ends++;
}

tnode walk(char *w)
{
    tnode n = &top;
    while (n && *w) n = n->child[*w++ - 'a'];
    return n;
}

int with_prefix(char *p)
{
    tnode n = walk(p);
    return n ? n->through : 0;
}

int remove_word(char *w)
{
    tnode n = walk(w), m;
    banked tnode *slot;
    if (!n || !n->ends) return 0;
    n->ends--;
    n = &top;
    n->through--;
    for (; *w; w++) {
        slot = &n->child[*w - 'a'];
        m = *slot;
        if (--m->through == 0) {
            /* the nodes from here down were on this word alone */
            *slot = 0;
            while (m) {
                n = *++w ? m->child[*w - 'a'] : 0;
                m->child[0] = recycled;
                recycled = m;
                m = n;
            }
            return 1;
        }
        n = m;
    }
    return 1;
}

char out[64];
int out_len;

void list(tnode n, char *prefix, int depth)
{
    int i, k;
    for (k = 0; k < n->ends; k++) {
        for (i = 0; i < depth; i++) out[out_len++] = prefix[i];
        out[out_len++] = ' ';
    }
    for (i = 0; i < LETTERS; i++)
        if (n->child[i]) {
            prefix[depth] = 'a' + i;
            list(n->child[i], prefix, depth + 1);
        }
}

int same(char *a, char *b)
{
    while (*a && *a == *b) { a++; b++; }
    return *a == *b;
}

int main()
{
    static char *words[9] = { "bad", "bead", "bed", "dab", "bead", "cafe", "be", "fade", "face" };
    char prefix[8];
    int i, used;

    for (i = 0; i < 9; i++) add(words[i]);
    if (top.through != 9 || with_prefix("b") != 5 || with_prefix("be") != 4) return 1;
    if (with_prefix("bea") != 2 || walk("bead")->ends != 2 || with_prefix("fac") != 1) return 2;
    if (with_prefix("g") != 0 || walk("beda") != 0 || walk("ca")->ends != 0) return 3;
    used = nodes_used;
    if (used != 20) return 4;
    out_len = 0;
    list(&top, prefix, 0);
    out[out_len] = 0;
    if (!same(out, "bad be bead bead bed cafe dab face fade ")) return 5;
    if (!remove_word("bead") || walk("bead")->ends != 1 || nodes_used != used) return 6;
    if (!remove_word("bead") || walk("bea") != 0 || recycled == 0) return 7;
    if (remove_word("bead") || remove_word("ca") || with_prefix("b") != 3) return 8;
    if (!remove_word("dab") || top.child['d' - 'a'] != 0) return 9;
    add("dead");
    add("ace");
    if (nodes_used != used + 2 || recycled || with_prefix("d") != 1 || with_prefix("a") != 1) return 10;
    out_len = 0;
    list(&top, prefix, 0);
    out[out_len] = 0;
    if (!same(out, "ace bad be bed cafe dead face fade ")) return 11;
    return 0;
}
