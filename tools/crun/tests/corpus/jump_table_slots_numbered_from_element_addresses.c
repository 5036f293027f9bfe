/* a jump table of function pointers in common memory whose slots are numbered from element
   addresses: the slot of an entry is its address less the table's, entries are reached from
   an element's address stepped by an integer, and a cursor over the table is compared with
   element addresses */
typedef int (*op)(int, int);

int add(int a, int b) { return a + b; }
int sub(int a, int b) { return a - b; }
int mul(int a, int b) { return a * b; }
int low(int a, int b) { return a < b ? a : b; }

op table[4] = { add, sub, mul, low };
op spare[2];

int slot_of(op *entry) { return entry - table; }

op *find(op f)
{
    op *e;
    for (e = table; e < table + 4; e++)
        if (*e == f) return e;
    return 0;
}

int apply_from(op *start, int n, int v)
{
    while (n-- > 0) v = (*start++)(v, 3);
    return v;
}

int main()
{
    op *e;

    if (&table[2] - table != 2 || &table[3] - &table[1] != 2) return 1;
    if (slot_of(&table[3]) != 3 || slot_of(find(mul)) != 2 || find(slot_of) != 0) return 2;
    e = &table[0] + 2;
    if (*e != mul || e != &table[2] || (*e)(8, 5) != 40) return 3;
    if (apply_from(&table[1], 3, 10) != 3) return 4;
    e = &table[3];
    if (e - 3 != table || e - &table[0] != 3 || (*(e - 1))(4, 4) != 16) return 5;
    spare[1] = table[slot_of(find(low))];
    if (&spare[1] - spare != 1 || spare[1](9, 2) != 2) return 6;
    return 0;
}
