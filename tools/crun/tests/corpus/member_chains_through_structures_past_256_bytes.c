/* chains of members and indexes through big structures: pointers to rows of 100 longs,
   arrays of structure pointers, members of members past 256 bytes */
struct leaf { char tag; long v[70]; int n; };          /* 1 + 280 + 2 = 283 */
struct node { int id; struct leaf *leaves[3]; struct node *next; struct leaf own; };
struct leaf la, lb, lc;
struct node n1, n2;
struct node *table[2];
long grid[4][100];
long (*rows)[100];

/* Adds element k of the leaf reached through a pointer to element k of the leaf embedded in the
   same node, so both kinds of member access meet in one expression. */
long pick(struct node **t, int i, int j, int k) { return t[i]->leaves[j]->v[k] + t[i]->own.v[k]; }

int main()
{
    int i, j;
    long s;
    for (i = 0; i < 70; i++) { la.v[i] = i; lb.v[i] = i * 100L; lc.v[i] = i * 10000L; }
    la.n = 1; lb.n = 2; lc.n = 3;
    n1.id = 1; n1.leaves[0] = &la; n1.leaves[1] = &lb; n1.leaves[2] = &lc; n1.next = &n2;
    n2.id = 2; n2.leaves[0] = &lc; n2.leaves[1] = &la; n2.leaves[2] = &lb; n2.next = 0;
    /* The two nodes get different values here, so a sum from pick shows which node was used. */
    for (i = 0; i < 70; i++) { n1.own.v[i] = -i; n2.own.v[i] = 7; }
    n1.own.n = 300; n2.own.n = 301;
    table[0] = &n1; table[1] = &n2;
    if (pick(table, 0, 2, 69) != 690000L - 69) return 1;
    if (pick(table, 1, 0, 5) != 50000L + 7) return 2;
    /* From n1, next leads to n2, whose third leaf is lb, hence 69 * 100. */
    if (table[0]->next->leaves[2]->v[69] != 6900L) return 3;
    if (n1.next->own.n != 301 || table[1]->own.n + table[0]->own.n != 601) return 4;
    if (table[0]->leaves[1]->n * 10 + n1.leaves[2]->n != 23) return 5;
    for (i = 0; i < 4; i++) for (j = 0; j < 100; j++) grid[i][j] = i * 1000L + j;
    rows = grid;
    if (rows[3][99] != 3099L || (*(rows + 2))[50] != 2050L) return 6;
    /* Moves by a whole row of 100 longs, so rows[2] is now the last row of grid. */
    rows++;
    if (rows[0][1] != 1001L || rows[2][99] != 3099L) return 7;
    s = 0;
    /* Reads grid[i + 1][i * 10], because rows still points one row in. */
    for (i = 0; i < 3; i++) s += rows[i][i * 10];
    if (s != 1000L + 2010L + 3020L) return 8;
    if (sizeof(struct leaf) != 283 || sizeof(struct node) != 2 + 3 * sizeof(struct leaf *) + sizeof(struct node *) + 283)
        return 9;
    /* n follows the one-byte tag and 280 bytes of longs, which puts it 281 bytes into own, with no
       padding. */
    if ((char *)&n1.own.n - (char *)&n1 != 2 + 3 * sizeof(struct leaf *) + sizeof(struct node *) + 281) return 10;
    n2.own.v[69] += n1.own.v[69] * 2;
    if (n2.own.v[69] != 7 - 138) return 11;
    table[1]->own.v[68]++;
    --table[1]->own.v[67];
    if (n2.own.v[68] != 8 || n2.own.v[67] != 6) return 12;
    return 0;
}
