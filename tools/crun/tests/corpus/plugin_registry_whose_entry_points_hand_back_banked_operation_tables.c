/* a plugin registry: each plugin's entry point hands back a banked table of its operations;
   the registry keeps the entry points, the tables they hand back and a copy of each table in
   common memory, calls the operations through both, and finds plugins by their entry point. */
struct ops;
typedef banked struct ops *opsref;
typedef opsref (*entry)(int version);

struct ops {
    int id;
    int (*apply)(int v);
    int (*undo)(int v);
};

struct slot {
    entry start;
    opsref table;
    struct ops copy;
};

banked struct ops tables[3];
struct slot registry[3];
int loaded;

int add7(int v) { return v + 7; }
int sub7(int v) { return v - 7; }
int twice(int v) { return v * 2; }
int half(int v) { return v / 2; }

opsref adder_entry(int version)
{
    tables[0].id = 10 + version;
    tables[0].apply = add7;
    tables[0].undo = sub7;
    return &tables[0];
}

opsref doubler_entry(int version)
{
    if (version < 2) return 0;
    tables[1].id = 20 + version;
    tables[1].apply = twice;
    tables[1].undo = half;
    return tables + 1;
}

int load(entry e, int version)
{
    opsref t = (*e)(version);
    struct slot *s;

    if (t == 0) return -1;
    s = &registry[loaded];
    s->start = e;
    s->table = t;
    s->copy = *t;
    return loaded++;
}

int find(entry e)
{
    int i;
    for (i = 0; i < loaded; i++)
        if (registry[i].start == e) return i;
    return -1;
}

int run_all(int v, int backwards)
{
    int i;
    if (!backwards) {
        for (i = 0; i < loaded; i++) v = registry[i].table->apply(v);
    } else {
        for (i = loaded - 1; i >= 0; i--) v = (*registry[i].copy.undo)(v);
    }
    return v;
}

int main()
{
    entry e = doubler_entry;
    opsref t;

    if (load(adder_entry, 1) != 0) return 1;
    if (load(e, 1) != -1 || loaded != 1) return 2;
    if (load(e, 3) != 1) return 3;
    if (registry[1].table != &tables[1] || registry[1].copy.id != 23) return 4;
    if (find(doubler_entry) != 1 || find(adder_entry) != 0) return 5;

    if (run_all(5, 0) != 24) return 6;
    if (run_all(24, 1) != 5) return 7;

    t = registry[0].start(4);
    if (t != tables || t->id != 14 || registry[0].copy.id != 11) return 8;
    registry[0].copy = *registry[1].table;
    tables[1] = registry[0].copy;
    tables[1].undo = registry[0].table->undo;
    if (registry[0].copy.apply != twice || tables[1].undo != sub7) return 9;
    if (run_all(12, 1) != 3 || run_all(1, 0) != 16) return 10;
    return 0;
}
