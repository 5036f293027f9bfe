/* a build tool's planner: targets lie in a bank, each with a table of banked pointers to the
   targets it depends on; a depth-first walk writes the build order into a plan table (a table
   of a banked pointer type name, which lies in a bank too) through a banked pointer over it,
   finds cycles, and reports the targets out of date through a table on the stack. */
struct target {
    const char *name;
    int stamp;
    int mark;
    int ndeps;
    banked struct target *dep[3];
};

typedef banked struct target *tref;
typedef banked tref *tslot;

#define NEW 0
#define VISITING 1
#define DONE 2

banked struct target all[7];
int count;
tref plan[7];
int planned;

tref add(const char *name, int stamp)
{
    tref t = &all[count++];
    t->name = name;
    t->stamp = stamp;
    t->mark = NEW;
    t->ndeps = 0;
    return t;
}

void needs(tref t, tref d)
{
    t->dep[t->ndeps++] = d;
}

/* 0 when the targets below t are planned, 1 when a cycle was found */
int visit(tref t, tslot out)
{
    int i;
    if (t->mark == DONE) return 0;
    if (t->mark == VISITING) return 1;
    t->mark = VISITING;
    for (i = 0; i < t->ndeps; i++)
        if (visit(t->dep[i], out)) return 1;
    t->mark = DONE;
    out[planned++] = t;
    return 0;
}

int position(tref t)
{
    tslot s;
    for (s = plan; s < plan + planned; s++)
        if (*s == t) return s - plan;
    return -1;
}

/* a target is stale when any target it needs is newer or stale itself */
int stale(tref t)
{
    int i;
    for (i = 0; i < t->ndeps; i++)
        if (t->dep[i]->stamp > t->stamp || stale(t->dep[i])) return 1;
    return 0;
}

int stale_list(tref *out)
{
    int n = 0;
    tslot s;
    for (s = plan; s < plan + planned; s++)
        if (stale(*s)) *out++ = *s, n++;
    return n;
}

int main()
{
    tref prog, main_o, util_o, main_c, util_c, defs_h, cyc;
    tref late[7];
    int i, n;
    prog = add("prog", 50);
    main_o = add("main.o", 40);
    util_o = add("util.o", 20);
    main_c = add("main.c", 10);
    util_c = add("util.c", 30);
    defs_h = add("defs.h", 5);
    needs(prog, main_o);
    needs(prog, util_o);
    needs(main_o, main_c);
    needs(main_o, defs_h);
    needs(util_o, util_c);
    needs(util_o, defs_h);
    if (visit(prog, plan) || planned != 6) return 1;
    if (plan[5] != prog || position(defs_h) > position(main_o) || position(util_c) > position(util_o)) return 2;
    for (i = 0; i < planned; i++)
        if (plan[i]->mark != DONE) return 3;
    n = stale_list(late);
    if (n != 2 || late[0] != util_o || late[1] != prog) return 4;
    util_o->stamp = 35;
    if (stale_list(late) != 0 || stale(prog)) return 5;
    /* a cycle is found, and nothing past it planned */
    cyc = add("loop", 1);
    needs(cyc, cyc);
    planned = 0;
    if (!visit(cyc, plan) || planned != 0) return 6;
    if (position(prog) != -1 || late[0]->name[0] != 'u') return 7;
    return 0;
}
