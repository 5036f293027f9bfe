/* A map editor reaches the rows of the layer being edited through a row fetcher it picks with a
   pointer to functions returning a pointer to a row: a file-level pointer, a member of the
   layer record, a table of fetchers, a parameter (declared ahead without names) and a static
   local; each call's value indexed both ways, written through, and sized. */
int ground[3][4] = {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}};
int walls[3][4] = {{0, 0, 1, 1}, {1, 0, 0, 1}, {1, 1, 0, 0}};

int (*ground_row(int k))[4] { return &ground[k]; }
int (*wall_row(int k))[4] { return &walls[k]; }

int (*(*fetch)(int))[4];

struct layer {
    char id;
    int (*(*row)(int))[4];
};

int (*(*fetchers[2])(int))[4] = {ground_row, wall_row};

int sum_row(int (*(*)(int))[4], int);

int sum_row(int (*(*f)(int))[4], int k) {
    int i;
    int s = 0;
    for (i = 0; i < 4; i++) s += (*f(k))[i];
    return s;
}

int main() {
    struct layer l;
    int (*(*pick)(int))[4];
    static int (*(*kept)(int))[4];
    int (*r)[4];
    fetch = ground_row;
    if (fetch(1)[0][2] != 7) return 1;
    if ((*fetch(2))[3] != 12) return 2;
    l.id = 1;
    l.row = wall_row;
    if ((*l.row(1))[3] != 1) return 3;
    pick = l.row;
    if (pick(2)[0][0] != 1) return 4;
    if (sum_row(ground_row, 0) != 10) return 5;
    if (sum_row(wall_row, 2) != 2) return 6;
    kept = pick;
    (*kept(0))[1] = 9;
    if (walls[0][1] != 9) return 7;
    if ((*fetchers[0](1))[1] != 6) return 8;
    if (sizeof(*fetch(0)) != 4 * sizeof(int)) return 9;
    r = fetchers[1](2);
    if (r[0][1] != 1 || r != &walls[2]) return 10;
    if (sum_row(fetchers[1], 1) != 2) return 11;
    return 0;
}
