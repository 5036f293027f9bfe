/* known fault: on the banked test machine a banked address loses its bank byte on the way (wrong (returned 2)) */
/* parser options: -b */
/* a pointer parameter written banked takes a three-byte argument: a bank entry's far address
   pushed with its bank byte, and read back through it in the callee. */
int table[6] = { 3, 1, 4, 1, 5, 9 };
struct rec { int id; long weight; };
struct rec recs[3] = { { 1, 100000L }, { 2, 200000L }, { 3, 300000L } };

int sum(banked int *p, int n)
{
    int s;
    s = 0;
    while (n--) s += *p++;
    return s;
}

long weight_of(banked struct rec *r) { return r->weight + r->id; }

int main()
{
    int i;
    if (sum(table, 6) != 23) return 1;
    if (sum(&table[2], 3) != 10) return 2;
    i = 4;
    if (sum(&table[i], 2) != 14) return 3;
    if (weight_of(&recs[1]) != 200002L) return 4;
    if (weight_of(recs) != 100001L) return 5;
    return 0;
}
