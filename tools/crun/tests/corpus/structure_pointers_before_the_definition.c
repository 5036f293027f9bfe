/* Pointers to a structure declared only by "struct dev;" (or named before its definition): in
   prototypes, in parameter lists of function-pointer members, as file-level objects and as what
   a function returns. They
   take the structure's members once it is defined. */
struct dev;
struct dev *current, *spare[2];
int bump(struct dev *d, int by);
struct dev *busiest(void);

struct ops {
    int (*step)(struct dev *d, int by);
    struct dev *owner;
};

struct dev {
    struct ops *o;
    int count;
    long total;
};

struct ops counting = { bump, 0 };
struct dev devs[3];

int bump(struct dev *d, int by)
{
    d->count++;
    d->total += by;
    return d->count;
}

struct dev *busiest(void)
{
    struct dev *d, *best = devs;
    for (d = devs + 1; d < devs + 3; d++)
        if (d->count > best->count)
            best = d;
    return best;
}

int main()
{
    int i;

    current = &devs[1];
    current->o = &counting;
    counting.owner = current;
    if (bump(current, 5) != 1 || devs[1].total != 5L) return 1;
    if (current->o->step(current, 300) != 2 || devs[1].total != 305L) return 2;
    if (counting.owner->count != 2) return 3;
    spare[0] = devs;
    spare[1] = spare[0] + 2;
    for (i = 0; i < 2; i++)
        spare[i]->count = 40 + i;
    if (devs[0].count != 40 || devs[2].count != 41) return 4;
    current++;
    if (current != &devs[2] || current->count != 41) return 5;
    if (busiest() != current || busiest()->total != 0L) return 6;
    return 0;
}
