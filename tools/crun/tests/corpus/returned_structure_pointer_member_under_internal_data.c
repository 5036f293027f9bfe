/* parser options: -i */
/* With all data in page zero (-i) pointers are near ones, whose value has no class of its own:
   a call of a function that returns a structure pointer still has a value. A member reached
   through it is an object (a store target, a compound assignment's and a step's operand) and
   a value. A small parts store looks its bins up by a code. */
struct bin {
    int code;
    int qty;
    char shelf;
    int reorder;
};

struct bin bolts, nuts, washers, spare;

struct bin *find(int code)
{
    if (code == bolts.code) return &bolts;
    if (code == nuts.code) return &nuts;
    if (code == washers.code) return &washers;
    return &spare;
}

int take(int code, int n)
{
    if (find(code)->qty < n) return 0;
    find(code)->qty -= n;
    return n;
}

int low_stock(int code)
{
    return find(code)->qty <= find(code)->reorder;
}

int main()
{
    int total;
    bolts.code = 101; nuts.code = 202; washers.code = 303; spare.code = 0;
    find(101)->qty = 40;
    find(202)->qty = 25;
    find(303)->qty = 9;
    if (bolts.qty != 40 || nuts.qty != 25 || washers.qty != 9) return 1;
    find(101)->reorder = 10;
    find(202)->reorder = 30;
    find(303)->reorder = 5;
    find(101)->shelf = 'a';
    find(303)->shelf = find(101)->shelf + 2;
    if (washers.shelf != 'c') return 2;
    if (take(101, 15) != 15 || bolts.qty != 25) return 3;
    if (take(303, 10) != 0 || washers.qty != 9) return 4;
    if (!low_stock(202) || low_stock(101)) return 5;
    find(303)->qty += 6;
    find(202)->qty++;
    ++find(202)->qty;
    --find(101)->qty;
    if (washers.qty != 15 || nuts.qty != 27 || bolts.qty != 24) return 6;
    total = find(101)->qty + find(202)->qty + find(303)->qty;
    if (total != 66) return 7;
    /* an unknown code reaches the spare bin */
    find(999)->qty = 1;
    if (spare.qty != 1 || find(404)->qty != 1) return 8;
    return 0;
}
