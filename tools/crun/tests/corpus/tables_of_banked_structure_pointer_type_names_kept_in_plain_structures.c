/* A table of a banked structure pointer's type name kept as a member of a structure in common
   memory lies where the structure lies: its address goes to a plain pointer to such pointers,
   assigned and passed, and each element read through it keeps its bank. */
struct item { int id; int qty; };
typedef banked struct item *iref;

banked struct item stock[3];

struct shelf { int count; iref pick[3]; };
struct shelf shelf;

int second(iref *tab) { iref r = tab[1]; return r->qty; }

int total(iref *tab, int n)
{
    int s = 0;
    while (n--) s += (*tab++)->qty;
    return s;
}

int main()
{
    iref *t;
    int i;
    for (i = 0; i < 3; i++) {
        stock[i].id = i;
        stock[i].qty = 5 * (i + 1);
        shelf.pick[i] = &stock[2 - i];
    }
    shelf.count = 3;
    if (second(shelf.pick) != 10) return 1;
    t = shelf.pick;
    if (t[0]->qty != 15 || t[2]->id != 0) return 2;
    if (total(shelf.pick, shelf.count) != 30) return 3;
    t[1]->qty = 11;
    if (stock[1].qty != 11) return 4;
    return 0;
}
