/* two runs of part records lie in a bank; each run is put in order by an insertion sort
   through a compare callback, then the runs are merged into a third banked table with the
   same callback; the callback is chosen by the caller, compared and passed on. */
struct part {
    int key;
    char bin;
    int weight;
};

typedef int (*order)(banked struct part *, banked struct part *);

banked struct part left[5];
banked struct part right[4];
banked struct part merged[9];
int compares;

int by_key(banked struct part *a, banked struct part *b)
{
    compares++;
    /* Only the sign counts to the callers; the keys must be close enough for their difference to
       fit an int. */
    return a->key - b->key;
}

int by_weight(banked struct part *a, banked struct part *b)
{
    compares++;
    if (a->weight != b->weight) return a->weight < b->weight ? -1 : 1;
    return 0;
}

int by_bin_then_key(banked struct part *a, banked struct part *b)
{
    compares++;
    if (a->bin != b->bin) return a->bin < b->bin ? -1 : 1;
    return a->key - b->key;
}

void put(banked struct part *p, int key, char bin, int weight)
{
    p->key = key;
    p->bin = bin;
    p->weight = weight;
}

void insertion_sort(banked struct part *t, int n, order cmp)
{
    int i, j;
    struct part hold;

    for (i = 1; i < n; i++) {
        hold = t[i];
        j = i - 1;
        /* j is tested first, so t[-1] is never compared; the strict > leaves records that compare
           equal in their old order. */
        while (j >= 0 && (*cmp)(&t[j], &hold) > 0) {
            t[j + 1] = t[j];
            j--;
        }
        /* j stops one below the gap, or at -1 when hold belongs at the front. */
        t[j + 1] = hold;
    }
}

/* Both runs must already be in order under cmp, and out needs room for na + nb records. */
int merge(banked struct part *a, int na, banked struct part *b, int nb,
          banked struct part *out, int (*cmp)(banked struct part *, banked struct part *))
{
    int n = 0;

    while (na > 0 && nb > 0) {
        /* A tie takes the record from a, so equal records of the first run stay ahead. */
        if (cmp(a, b) <= 0) { out[n++] = *a++; na--; }
        else { out[n++] = *b++; nb--; }
    }
    while (na-- > 0) out[n++] = *a++;
    while (nb-- > 0) out[n++] = *b++;
    return n;
}

int sort_and_merge(order cmp)
{
    insertion_sort(left, 5, cmp);
    insertion_sort(right, 4, cmp);
    return merge(left, 5, right, 4, merged, cmp);
}

int in_order(banked struct part *t, int n, order cmp)
{
    int i;
    for (i = 1; i < n; i++)
        if (cmp(t + i - 1, t + i) > 0) return 0;
    return 1;
}

/* Puts the records back in unsorted order, since sort_and_merge rearranges left and right in
   place. */
void fill(void)
{
    put(&left[0], 40, 'c', 300);
    put(&left[1], 10, 'a', 900);
    put(&left[2], 70, 'b', 100);
    put(&left[3], 20, 'c', 500);
    put(&left[4], 90, 'a', 200);
    put(right, 30, 'b', 800);
    put(right + 1, 80, 'a', 400);
    put(right + 2, 5, 'c', 700);
    put(right + 3, 60, 'b', 600);
}

int main()
{
    order cmp;
    int heavy = 1;
    int n, i;

    fill();
    n = sort_and_merge(by_key);
    if (n != 9) return 1;
    if (merged[0].key != 5 || merged[8].key != 90 || merged[4].key != 40) return 2;
    if (!in_order(merged, 9, by_key)) return 3;
    if (compares == 0) return 4;

    cmp = heavy ? by_weight : by_key;
    if (cmp == by_key || cmp != by_weight) return 5;
    fill();
    compares = 0;
    sort_and_merge(cmp);
    /* The weights 100 to 900 land in rising order, so index 4 holds 500, the record with key 20. */
    if (merged[0].weight != 100 || merged[8].weight != 900 || merged[4].key != 20) return 6;
    if (!in_order(merged, 9, cmp) || in_order(merged, 9, by_key)) return 7;

    fill();
    sort_and_merge(by_bin_then_key);
    for (i = 0; i < 3; i++)
        if (merged[i].bin != 'a') return 8;
    /* Bin 'b' fills places 3 to 5 with keys 30, 60 and 70, and bin 'c' starts at 6 with key 5. */
    if (merged[3].key != 30 || merged[5].key != 70 || merged[6].key != 5) return 9;
    /* The runs keep their own sorted order after the merge: left now has the keys 10, 90, 70, 20,
       40. */
    if (left[0].key != 10 || left[4].key != 40 || right[3].key != 5) return 10;
    return 0;
}
