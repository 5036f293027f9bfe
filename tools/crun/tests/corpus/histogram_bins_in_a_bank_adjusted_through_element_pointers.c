/* Histograms of readings are kept in a bank as int and long bins; the counting code reaches a
   bin through a banked pointer to it and adjusts it with ++, --, += and -= through the
   pointer, through a pointer to that pointer, and through pointers held in a table. */
#define BINS 6

banked int counts[BINS];
banked long weights[BINS];
banked int *hot[2];   /* the two fullest bins */

void count(int reading)
{
    banked int *bin;
    banked long *w;
    bin = counts + reading / 10;
    w = &weights[reading / 10];
    ++*bin;
    *w += reading;
}

void forget(int reading)
{
    banked int *bin;
    int * banked *pbin;
    bin = &counts[reading / 10];
    pbin = &bin;
    (**pbin)--;
    weights[reading / 10] -= reading;
}

void find_hot(void)
{
    banked int *b;
    hot[0] = counts;
    hot[1] = counts + 1;
    for (b = counts + 1; b < counts + BINS; b++) {
        if (*b > *hot[0]) {
            hot[1] = hot[0];
            hot[0] = b;
        } else if (b != hot[0] && *b > *hot[1]) {
            hot[1] = b;
        }
    }
}

int main()
{
    static int readings[12] = { 3, 15, 17, 22, 25, 27, 28, 41, 44, 55, 12, 29 };
    banked int *b;
    banked long *w;
    int k;

    for (k = 0; k < 12; k++)
        count(readings[k]);

    if (sizeof(*hot[0]) != sizeof(int)) return 1;
    if (sizeof(hot[0]) != sizeof(b)) return 2;
    if (sizeof(*w) != sizeof(long)) return 3;

    b = counts;
    if (b[2] != 5 || counts[1] != 3) return 4;
    if (weights[2] != 22L + 25 + 27 + 28 + 29) return 5;

    forget(29);
    if (counts[2] != 4 || weights[2] != 102L) return 6;

    find_hot();
    if (hot[0] - counts != 2 || hot[1] != &counts[1]) return 7;
    (*hot[1]) += 2;
    *hot[0] -= 1;
    find_hot();
    if (hot[0] != counts + 1 || hot[1] != counts + 2) return 8;

    /* the pointers in the table are stepped in place */
    hot[0]++;
    if (hot[0] != hot[1]) return 9;
    hot[1] += 2;
    if (*hot[1] != 2) return 10;
    --hot[1];
    if (hot[1] - hot[0] != 1 || hot[1] <= hot[0]) return 11;
    (*hot[1])++;
    if (counts[3] != 1) return 12;
    (*hot[0])--;
    if (counts[2] != 2) return 13;

    w = weights + BINS;
    k = 0;
    while (--w >= weights)
        if (*w > 50L)
            k++;
    if (k != 3) return 14;
    w = &weights[4];
    *w++ -= 40L;
    *w-- += 5L;
    if (*w != 45L || weights[5] != 60L) return 15;
    return 0;
}
