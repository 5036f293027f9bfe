/* a typedef of a banked pointer to a structure names a three-byte banked pointer, as one of a
   banked char pointer does: objects, parameters and a function's result declared with it (the
   result is a banked pointer returned whole; the function is a plain one where code is not
   banked), declared before its definition and called before it. */
struct node { int key; char tag; };

typedef banked struct node *node_ref;
typedef banked char *text_ref;

banked struct node pool[3];
node_ref cursor;

node_ref at(int i);

int key_of(node_ref n) { return n->key; }

text_ref tag_of(node_ref n) { return &n->tag; }

int main()
{
    node_ref n;
    banked struct node *plain_spelling;
    int i;
    for (i = 0; i < 3; i++) {
        pool[i].key = 100 + i;
        pool[i].tag = 'a' + i;
    }
    if (sizeof(n) != sizeof(plain_spelling) || sizeof(node_ref) != sizeof(plain_spelling)) return 1;
    n = at(2);
    if (n != &pool[2] || n->key != 102) return 2;
    cursor = at(1);
    if (key_of(cursor) != 101) return 3;
    if (*tag_of(cursor) != 'b') return 4;
    cursor++;
    if (cursor != n || cursor->tag != 'c') return 5;
    plain_spelling = at(0);
    if (plain_spelling->key != 100) return 6;
    return 0;
}

node_ref at(int i)
{
    return pool + i;
}
