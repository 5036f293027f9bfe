/* A banked pointer compared with the address of a table in common memory (a constant table):
   the address goes with the common bank byte, so the two are equal when the pointer holds
   that address, and order by it as two addresses in one bank do. */
typedef banked const char *bcstr;
banked char bt[4];
const char table[4] = { 1, 7, 3, 4 };

int main()
{
    bcstr bp;
    bp = table;
    if (bp != table) return 1;
    if (!(table == bp)) return 2;
    bp = bt;
    if (bp == table) return 3;
    bp = table;
    bp = bp + 2;
    if (bp <= table) return 4;
    if (!(table < bp)) return 5;
    if (bp == 0) return 6;
    return 0;
}
