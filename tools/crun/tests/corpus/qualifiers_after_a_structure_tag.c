/* const and volatile written after a structure tag ("struct s const *p") mean what they mean
   before "struct": in file-level and local objects, members, parameters, function results
   and prototypes */
struct item { int id; const char *name; };
struct item const items[] = { { 1, "one" }, { 2, "two" } };
struct item const *first = &items[0];
struct item volatile scratch;
struct holder { struct item const *cur; int n; };

struct item const *find(int id);
int name_length(struct item const *it);

struct item const *find(int id)
{
    struct item const *p;
    for (p = items; p < items + 2; p++)
        if (p->id == id) return p;
    return 0;
}

int name_length(struct item const *it)
{
    const char *c = it->name;
    while (*c) c++;
    return c - it->name;
}

int main()
{
    struct holder h;
    struct item const *found = find(2);
    struct item volatile *v = &scratch;
    if (found == 0 || found->name[1] != 'w' || name_length(found) != 3) return 1;
    h.cur = first;
    h.n = 1;
    if (h.cur->id != 1 || find(3) != 0) return 2;
    v->id = 9;
    if (scratch.id != 9) return 3;
    return 0;
}
