/* a unit converter whose table of units lies as constants in a section with the bank
   attribute: member and element addresses of the table are kept in static locals and in a
   file-level cursor, passed to routines taking banked pointers, stepped and compared; the
   unit names are strings held by the records and the factors longs beside them */
.sname user_section_4 unitrom,BANK

struct unit {
    char name[4];
    long factor;
    int base;
};

user_4 const struct unit units[5] = {
    { "mm", 1L, 0 }, { "cm", 10L, 0 }, { "m", 1000L, 0 }, { "km", 1000000L, 0 }, { "g", 1L, 1 }
};
user_4 const struct unit *last_used;

typedef banked const struct unit *bunit;
typedef banked const char *btext;

int same(btext a, btext b)
{
    while (*a && *a == *b) { a++; b++; }
    return *a == *b;
}

bunit find(btext name)
{
    bunit u;
    for (u = units; u < units + 5; u++)
        if (same(u->name, name)) return u;
    return 0;
}

long convert(long v, btext from, btext to)
{
    bunit a = find(from), b = find(to);
    if (a == 0 || b == 0 || a->base != b->base) return -1L;
    last_used = b;
    return v * a->factor / b->factor;
}

int kinds(int base)
{
    static banked const int *first_base = &units[0].base;
    static bunit end = &units[5];
    bunit u;
    int n = 0;
    for (u = units; u != end; u++)
        if (u->base == base) n++;
    return n + (*first_base != 0);
}

int main()
{
    bunit u;
    banked const long *f;

    if (convert(3L, "km", "m") != 3000L || convert(250L, "cm", "m") != 2L) return 1;
    if (last_used != &units[2] || last_used->name[0] != 'm') return 2;
    if (convert(5L, "g", "mm") != -1L || convert(1L, "ft", "m") != -1L) return 3;
    if (kinds(0) != 4 || kinds(1) != 1) return 4;
    u = find("cm");
    if (u - units != 1 || u + 2 != find("km")) return 5;
    f = &u[2].factor;
    if (*f != 1000000L || f != &units[3].factor) return 6;
    if (!same(units[4].name, "g") || !same(&units[3].name[1], "m")) return 7;
    if (find("g") <= find("km") || find("mm") != units) return 8;
    return 0;
}
