/* connected regions of a small bitmap kept in a bank: each row is reached through a banked row
   pointer, a union-find forest over the cells (parents in a bank too) joins neighbours, and the
   regions are counted and measured, the largest found through a table of near counters. */
#define W 12
#define H 8

typedef banked unsigned char *pixrow;

static const char *art[H] = {
    "##..#.......",
    "##..#..###..",
    "....#..#.#..",
    ".####..###..",
    "..........#.",
    "#.######..#.",
    "#......#..##",
    "######.#...#"
};

banked unsigned char bitmap[H][W];
banked int parent[W * H];
banked pixrow rowtab[H];

int find(banked int *up, int x)
{
    int root = x, next;
    while (up[root] != root) root = up[root];
    while (up[x] != root) {            /* flatten the path walked */
        next = up[x];
        up[x] = root;
        x = next;
    }
    return root;
}

void join(banked int *up, int a, int b)
{
    int ra = find(up, a), rb = find(up, b);
    if (ra != rb) {
        if (ra < rb) up[rb] = ra;
        else up[ra] = rb;
    }
}

void load(banked pixrow *rows)
{
    int r, c;
    for (r = 0; r < H; r++) {
        rows[r] = bitmap[r];
        for (c = 0; c < W; c++)
            rows[r][c] = art[r][c] == '#';
    }
}

int label(banked pixrow *rows, banked int *up)
{
    int r, c, n = 0;
    for (r = 0; r < H * W; r++) up[r] = r;
    for (r = 0; r < H; r++)
        for (c = 0; c < W; c++) {
            if (!rows[r][c]) continue;
            if (c > 0 && rows[r][c - 1]) join(up, r * W + c, r * W + c - 1);
            if (r > 0 && rows[r - 1][c]) join(up, r * W + c, (r - 1) * W + c);
        }
    for (r = 0; r < H; r++)
        for (c = 0; c < W; c++)
            if (rows[r][c] && find(up, r * W + c) == r * W + c) n++;
    return n;
}

int main(void)
{
    near unsigned char sizes[W * H / 4];
    int roots[W * H / 4];
    int regions, r, c, k, best = 0, total = 0;
    load(rowtab);
    regions = label(rowtab, parent);
    if (regions != 6) return 1;
    for (k = 0; k < regions; k++) sizes[k] = 0;
    k = 0;
    for (r = 0; r < H; r++)
        for (c = 0; c < W; c++) {
            int root, j;
            if (!rowtab[r][c]) continue;
            root = find(parent, r * W + c);
            for (j = 0; j < k && roots[j] != root; j++)
                ;
            if (j == k) roots[k++] = root;
            sizes[j]++;
            total++;
        }
    if (k != regions) return 2;
    for (r = 1; r < k; r++)
        if (sizes[r] > sizes[best]) best = r;
    if (sizes[best] != 8 || roots[best] != 1 * W + 7) return 3;
    if (sizes[0] != 4 || total != 40) return 4;
    return 0;
}
