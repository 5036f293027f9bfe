/* a grade book: student records lie in a bank and are reached through a type name of a
   banked structure pointer; tables of them (one at file level, which lies in a bank, one on
   the stack) are sorted by score and by name through a type name one level above, and the
   slots found are handed back and changed in place. */
struct rec {
    char name[8];
    int score;
    int rank;
};

typedef banked struct rec *brec;
typedef brec *brecp;

banked struct rec book[6];
brec order[6];
int count;

brec add(const char *name, int score)
{
    brec r = &book[count++];
    int i = 0;
    while (name[i] && i < 7) {
        r->name[i] = name[i];
        i++;
    }
    r->name[i] = 0;
    r->score = score;
    r->rank = 0;
    return r;
}

int by_score(brec a, brec b)
{
    return a->score > b->score;
}

int compare_names(brec a, brec b)
{
    int i = 0;
    while (a->name[i] && a->name[i] == b->name[i]) i++;
    return (int)(unsigned char)a->name[i] - (int)(unsigned char)b->name[i];
}

int by_name(brec a, brec b)
{
    return compare_names(a, b) < 0;
}

/* the table may lie in a bank or on the stack: a banked pointer over it takes either */
void sort(banked brecp t, int n, int (*before)(brec, brec))
{
    int i, j;
    for (i = 1; i < n; i++) {
        brec k = t[i];
        for (j = i; j > 0 && before(k, t[j - 1]); j--) t[j] = t[j - 1];
        t[j] = k;
    }
}

void rank_all(banked brecp t, int n)
{
    int i;
    for (i = 0; i < n; i++) t[i]->rank = i + 1;
}

int same(brec r, const char *s)
{
    int i = 0;
    while (r->name[i] && r->name[i] == s[i]) i++;
    return r->name[i] == s[i];
}

/* a slot of a table on the stack, or 0 */
brecp slot_of(brecp t, int n, const char *name)
{
    while (n--) {
        if (same(*t, name)) return t;
        t++;
    }
    return 0;
}

int locals(void)
{
    brec mine[3];
    brecp p;
    brec top;
    mine[0] = &book[4];
    mine[1] = &book[1];
    mine[2] = &book[2];
    sort(mine, 3, by_name);
    if (!same(mine[0], "bo") || !same(mine[1], "dee") || !same(mine[2], "eve")) return 20;
    p = slot_of(mine, 3, "eve");
    if (p == 0 || p != &mine[2] || p - mine != 2) return 21;
    if (slot_of(mine, 3, "zed") != 0) return 22;
    top = (*p)->score > mine[0]->score ? *p : mine[0];
    if (top != &book[4] && top != &book[2]) return 23;
    *p = &book[0];
    if (!same(mine[2], "al") || (*p)->score != 71) return 24;
    p[-1]->score += 1;
    if (book[1].score != 61) return 25;
    return 0;
}

int main()
{
    int i, r;
    brec worst;
    banked brecp cursor;
    order[0] = add("al", 71);
    order[1] = add("dee", 55);
    order[2] = add("eve", 90);
    order[3] = add("cy", 64);
    order[4] = add("bo", 88);
    order[5] = add("fay", 12);
    if (sizeof(struct rec) != 8 + 2 * sizeof(int) || count != 6) return 1;
    sort(order, 6, by_score);
    if (order[0] != &book[2] || order[1] != &book[4] || order[5] != &book[5]) return 2;
    rank_all(order, 6);
    if (book[2].rank != 1 || book[5].rank != 6 || book[3].rank != 4) return 3;
    worst = order[5];
    sort(order, 6, by_name);
    for (i = 1; i < 6; i++)
        if (compare_names(order[i - 1], order[i]) >= 0) return 4;
    if (!same(order[0], "al") || order[5] != worst || order[5]->rank != 6) return 5;
    cursor = &order[2];
    if (!same(*cursor, "cy") || cursor[1]->score != 55 || cursor - order != 2) return 6;
    cursor++;
    (*cursor)->score = 60;
    if (book[1].score != 60) return 7;
    r = locals();
    if (r != 0) return r;
    return 0;
}
