/* Filters over a table of banked handlers (a type name for banked function pointers): each
   filter takes a pointer into the table and is itself called through a pointer to function
   whose parameter is written with the type name. */
typedef banked int (*handler)(int);

int inc(int v) { return v + 1; }
int dbl(int v) { return v * 2; }
banked int neg(int v) { return -v; }

int first(handler *t) { return (*t)(10); }
int second(handler *t) { return t[1](10); }
int both(handler *t) { return t[1](t[0](10)); }

struct filter {
    char name;
    int (*apply)(handler *);
};

int main()
{
    handler loc[3];
    int (*run)(handler *);
    struct filter filters[3];
    int i, sum;
    loc[0] = inc;
    loc[1] = dbl;
    loc[2] = neg;
    run = first;
    if (run(loc) != 11) return 1;
    run = second;
    if (run(loc) != 20) return 2;
    if (run(loc + 1) != -10) return 3;
    filters[0].name = 'f';
    filters[0].apply = first;
    filters[1].name = 's';
    filters[1].apply = second;
    filters[2].name = 'b';
    filters[2].apply = both;
    sum = 0;
    for (i = 0; i < 3; i++) sum += filters[i].apply(loc);
    if (sum != 11 + 20 + 22) return 4;
    if (filters[2].apply(loc + 1) != -20) return 5;
    return 0;
}
