/* a high-score screen: the default names are constant rows of characters, the scores a
   constant table; a table of pointers to the rows (banked, and plain ones in a static local)
   is sorted by score, a row is copied to a near entry line through a near pointer, and rows
   are compared through pointers to rows of each kind */
const char names[5][6] = { "ANN", "BOB", "CY", "DEE", "EVE" };
const int scores[5] = { 320, 950, 120, 950, 610 };

typedef banked const char (*brow)[6];
typedef const char (*row)[6];

brow order[5];

int score_of(brow r)
{
    return scores[r - names];
}

void rank(void)
{
    int i, j;
    brow t;
    for (i = 0; i < 5; i++) order[i] = &names[i];
    for (i = 1; i < 5; i++)
        for (j = i; j > 0 && score_of(order[j]) > score_of(order[j - 1]); j--) {
            t = order[j];
            order[j] = order[j - 1];
            order[j - 1] = t;
        }
}

int same_row(brow a, banked const char *b)
{
    int i;
    for (i = 0; (*a)[i] && (*a)[i] == b[i]; i++)
        ;
    return (*a)[i] == b[i];
}

row first_with(char c)
{
    static row rows[5] = { names, names + 1, names + 2, names + 3, &names[4] };
    int i;
    for (i = 0; i < 5; i++)
        if ((*rows[i])[0] == c) return rows[i];
    return 0;
}

int copy_row(near char *to, brow from)
{
    int n = 0;
    while ((to[n] = (*from)[n]) != 0) n++;
    return n;
}

int main()
{
    char entry[6];
    row r;

    rank();
    if (order[0] != &names[1] || order[1] != names + 3) return 1;
    if (score_of(order[4]) != 120 || order[4] != &names[2]) return 2;
    if (!same_row(order[2], "EVE") || same_row(order[3], "AN")) return 3;
    r = first_with('D');
    if (r != names + 3 || (*r)[2] != 'E' || r - names != 3) return 4;
    if (first_with('Z') != 0 || first_with('A') != names) return 5;
    if (copy_row(entry, order[3]) != 3 || entry[0] != 'A' || entry[3] != 0) return 6;
    if (copy_row(entry, (brow)first_with('C')) != 2 || entry[1] != 'Y') return 7;
    if (order[0] - order[1] != -2 || order[2] > order[0] + 3) return 8;
    if (!same_row(&names[0], names[0]) || !same_row(names + 4, &names[4][0])) return 9;
    return 0;
}
