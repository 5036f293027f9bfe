/* a high-score table in a bank sorted three ways by an insertion sort over an array of banked
   structure pointers, through comparators taking banked structure pointers, chosen from a table
   of structures holding the comparator and its name. */
#define N 6

struct score {
    char name[4];
    int points;
    long time;
};

struct order {
    int (*cmp)(banked struct score *a, banked struct score *b);
    char tag;
};

banked struct score scores[N];
banked struct score *view[N];

int by_points(banked struct score *a, banked struct score *b) { return b->points - a->points; }

int by_time(banked struct score *a, banked struct score *b)
{
    if (a->time < b->time) return -1;
    return a->time > b->time;
}

int by_name(banked struct score *a, banked struct score *b)
{
    int i;
    for (i = 0; i < 3; i++)
        if (a->name[i] != b->name[i]) return a->name[i] - b->name[i];
    return 0;
}

struct order orders[3] = { { by_points, 'p' }, { by_time, 't' }, { by_name, 'n' } };

void sort(struct order *o)
{
    int i, j;
    banked struct score *x;
    for (i = 1; i < N; i++) {
        x = view[i];
        for (j = i; j > 0 && o->cmp(view[j - 1], x) > 0; j--) view[j] = view[j - 1];
        view[j] = x;
    }
}

void set(int i, char *name, int points, long time)
{
    int k;
    for (k = 0; k < 3; k++) scores[i].name[k] = name[k];
    scores[i].name[3] = 0;
    scores[i].points = points;
    scores[i].time = time;
}

int main()
{
    int i;
    set(0, "ann", 3200, 90000L);
    set(1, "bob", 12000, 45000L);
    set(2, "cid", 800, 120000L);
    set(3, "dee", 12000, 30000L);
    set(4, "eve", 5100, 70000L);
    set(5, "abe", 20, 99999L);
    for (i = 0; i < N; i++) view[i] = &scores[N - 1 - i];
    sort(&orders[0]);
    if (view[0]->points != 12000 || view[1]->points != 12000) return 1;
    /* the sort is stable: dee came before bob in the view */
    if (view[0] != &scores[3] || view[1] != &scores[1]) return 2;
    if (view[5] != &scores[5] || view[4]->name[0] != 'c') return 3;
    sort(&orders[1]);
    if (view[0]->time != 30000L || view[5] != &scores[2]) return 4;
    for (i = 1; i < N; i++)
        if (orders[1].cmp(view[i - 1], view[i]) > 0) return 5;
    sort(orders + 2);
    if (view[0] != &scores[5] || view[1] != &scores[0] || view[5]->name[0] != 'e') return 6;
    if ((*orders[2].cmp)(&scores[1], &scores[1]) != 0) return 7;
    if (orders[2].tag != 'n' || orders[0].cmp != by_points) return 8;
    return 0;
}
