/* A pointer to function pointers whose functions return structure pointers
   ("struct node *(**pp)(int)"): set from the address of one pointer or from a table of them,
   it reaches them by "*pp", "**pp" and "pp[i]", and the structure each call returns is reached
   by "->"; as a parameter of a definition and of a prototype. A small graph walker chooses its
   neighbour functions through a cursor into a table. */
struct node {
    int id;
    int weight;
};

struct node nodes[6];

struct node *next_of(int i) { return &nodes[(i + 1) % 6]; }
struct node *prev_of(int i) { return &nodes[(i + 5) % 6]; }
struct node *opposite(int i) { return &nodes[(i + 3) % 6]; }

struct node *(*moves[3])(int);

int walk(struct node *(**plan)(int), int steps, int from);

int total_weight(struct node *(**m)(int), int at)
{
    return (*m)(at)->weight + (**m)(at)->weight + m[1](at)->weight;
}

int walk(struct node *(**plan)(int), int steps, int from)
{
    int at;
    at = from;
    while (steps-- > 0) {
        at = (*plan)(at)->id;
        plan++;
    }
    return at;
}

int main()
{
    struct node *(**cursor)(int);
    struct node *(*step)(int);
    int i;
    for (i = 0; i < 6; i++) {
        nodes[i].id = i;
        nodes[i].weight = 1 << i;
    }
    moves[0] = next_of;
    moves[1] = prev_of;
    moves[2] = opposite;
    step = opposite;
    cursor = &step;
    if ((*cursor)(1)->id != 4) return 1;
    if ((**cursor)(4)->weight != 2) return 2;
    cursor = moves;
    if (cursor[2](5)->id != 2) return 3;
    cursor++;
    if ((*cursor)(0)->id != 5) return 4;
    /* next of 2 is 3 (8), twice, and prev of 2 is 1 (2) */
    if (total_weight(moves, 2) != 8 + 8 + 2) return 5;
    /* 0 -> 1 -> 0 -> 3 */
    if (walk(moves, 3, 0) != 3) return 6;
    (*cursor)(3)->weight = 100;
    if (nodes[2].weight != 100) return 7;
    return 0;
}
