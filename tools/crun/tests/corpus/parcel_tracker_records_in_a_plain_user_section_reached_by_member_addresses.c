/* a parcel tracker keeping its records and route table in a plain user section: the
   addresses of members and elements there are handed to routines taking plain and banked
   pointers, kept in a table of cursors and compared; the depot names are constant strings
   reached through a constant table */
.sname user_section_3 parcels

struct parcel {
    int weight;
    char code[4];
    unsigned char stop;
};

user_3 struct parcel load[4];
user_3 int route[5];
user_3 const char *const depots[3] = { "NORTH", "HUB", "SOUTH" };

typedef banked int *bint;
typedef banked const char *btext;

void weigh(bint w, int grams)
{
    *w += grams;
}

int total(const int *from, const int *to)
{
    int s = 0;
    while (from < to) s += *from++;
    return s;
}

int code_sum(btext c, int n)
{
    int s = 0;
    while (n-- > 0) s += *c++;
    return s;
}

int depot_length(int stop)
{
    btext d = (btext)depots[stop];
    int n = 0;
    while (d[n]) n++;
    return n;
}

int main()
{
    int i;
    int *legs[2];
    bint heaviest;

    for (i = 0; i < 4; i++) {
        load[i].weight = 100 * (i + 1);
        load[i].code[0] = (char)('A' + i);
        load[i].code[1] = '1';
        load[i].code[2] = 0;
        load[i].stop = (unsigned char)(i % 3);
    }
    weigh(&load[2].weight, 50);
    if (load[2].weight != 350) return 1;
    for (i = 0; i < 5; i++) route[i] = i * 10;
    weigh(route + 4, 1);
    if (route[4] != 41) return 2;
    legs[0] = &route[1];
    legs[1] = route + 4;
    if (total(legs[0], legs[1]) != 10 + 20 + 30) return 3;
    if (legs[1] - legs[0] != 3 || total(route, &route[5]) != 101) return 4;
    if (code_sum(load[1].code, 2) != 'B' + '1') return 5;
    if (code_sum(&load[3].code[1], 1) != '1') return 6;
    heaviest = &load[0].weight;
    for (i = 1; i < 4; i++)
        if (load[i].weight > *heaviest) heaviest = &load[i].weight;
    if (heaviest != &load[3].weight || *heaviest != 400) return 7;
    if (depot_length(load[1].stop) != 3 || depot_length(load[2].stop) != 5) return 8;
    if (depots[2][0] != 'S' || &load[2].code[0] - &load[1].code[0] != sizeof(struct parcel)) return 9;
    return 0;
}
