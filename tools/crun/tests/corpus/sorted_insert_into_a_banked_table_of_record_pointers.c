/* Records kept in a bank are indexed by a table of banked pointers, itself in a bank, kept in
   order of their keys: an insert walks a banked pointer to those pointers down from the end
   with --, moving each pointer up one slot, and a search narrows two such cursors. */
struct rec {
    int key;
    char tag;
};

typedef banked struct rec *rref;
typedef banked rref *rslot;

banked struct rec store[8];
banked struct rec *order[8];
int used;

void insert(banked struct rec *r)
{
    banked struct rec * banked *slot;
    slot = order + used;
    while (slot > order && (*(slot - 1))->key > r->key) {
        *slot = *(slot - 1);
        --slot;
    }
    *slot = r;
    used++;
}

/* Binary search between two cursors; the slot of the key or 0. */
rslot find(int key)
{
    banked struct rec * banked *lo;
    banked struct rec * banked *hi;
    banked struct rec * banked *mid;
    lo = order;
    hi = order + used;
    while (lo < hi) {
        mid = lo + (hi - lo) / 2;
        if ((*mid)->key == key)
            return mid;
        if ((*mid)->key < key)
            lo = mid + 1;
        else
            hi = mid;
    }
    return 0;
}

int main()
{
    static int keys[6] = { 40, 10, 30, 60, 20, 50 };
    banked struct rec * banked *pp;
    banked struct rec *r;
    int k;

    if (sizeof(*pp) != sizeof(banked struct rec *)) return 1;
    if (sizeof(**pp) != sizeof(struct rec)) return 2;
    if (sizeof(order) != 8 * sizeof(r)) return 3;

    r = store;
    for (k = 0; k < 6; k++, r++) {
        r->key = keys[k];
        r->tag = 'a' + k;
        insert(r);
    }
    if (r - store != 6) return 4;

    for (pp = order, k = 10; pp < order + used; pp++, k += 10)
        if ((*pp)->key != k) return 5;
    if (pp - order != 6) return 6;

    pp = find(30);
    if (pp == 0 || pp != &order[2]) return 7;
    if ((*pp)->tag != 'c') return 8;
    if (*pp != &store[2]) return 9;
    if (find(35) != 0) return 10;
    pp = find(60);
    if (pp - find(10) != 5) return 11;

    /* step the record a slot holds: the slot now names its neighbour in the store */
    pp = find(20);
    (*pp)++;
    if ((*pp)->key != 50) return 12;
    (*pp) -= 1;
    if (*pp != store + 4) return 13;
    pp[1] += 0;
    if (pp[1]->key != 30) return 14;
    --*pp;
    if ((*pp)->key != 60) return 15;
    ++*pp;

    r = store + 6;
    r->key = 25;
    r->tag = 'g';
    insert(r);
    if (order[2] != r || order[3]->key != 30) return 16;
    if (find(25) - order != 2) return 17;
    return 0;
}
