/* parser options: -mc */
/* initialised file-level structures (and a table of them) holding function pointer members,
   with banked code: the structures stay in common memory, read at their own addresses, and
   each member keeps the bank of the function it was set to */
struct dev;
int bump(struct dev *d, int by);
int drop(struct dev *d, int by);
struct ops {
    int (*step)(struct dev *d, int by);
    struct dev *owner;
    int (*back)(struct dev *d, int by);
};
struct dev { struct ops *o; int count; };
struct ops counting = { bump, 0, drop };
struct ops table[2] = { { drop, 0, bump }, { bump, 0, drop } };
struct dev devs[2];

int bump(struct dev *d, int by) { d->count += by; return d->count; }
int drop(struct dev *d, int by) { d->count -= by; return d->count; }

int main()
{
    struct dev *current = &devs[1];
    current->o = &counting;
    counting.owner = current;
    if (counting.step(current, 3) != 3) return 1;
    if (current->o->step(current, 300) != 303) return 2;
    if (counting.back(counting.owner, 3) != 300) return 3;
    if (table[0].step(&devs[0], 4) != -4 || table[0].back(&devs[0], 10) != 6) return 4;
    if (table[1].step(&devs[0], 1) != 7 || table[1].back(&devs[0], 7) != 0) return 5;
    return 0;
}
