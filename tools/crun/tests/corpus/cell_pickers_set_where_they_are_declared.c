/* Pickers of cells given their functions where they are declared at file level: a plain one,
   a banked one, a static one and a table, each called for the cell it picks. */
struct cell { int v; };

struct cell cells[3] = {{4}, {6}, {8}};

struct cell *first(int i) { return &cells[i]; }
struct cell *back(int i) { return &cells[2 - i]; }

struct cell *(*plain)(int) = first;
struct cell *(* banked far_pick)(int) = back;
static struct cell *(*kept)(int) = back;
struct cell *(* banked both[2])(int) = {first, back};
struct cell *(*pair[2])(int) = {back, first};

int main(void)
{
    if (plain(1)->v != 6) return 1;
    if (far_pick(0)->v != 8) return 2;
    if (kept(2)->v != 4) return 3;
    if (both[0](2)->v != 8) return 4;
    if (both[1](2)->v != 4) return 5;
    if (pair[0](1)->v + pair[1](0)->v != 10) return 6;
    plain = back;
    if (plain(0)->v != 8) return 7;
    return 0;
}
