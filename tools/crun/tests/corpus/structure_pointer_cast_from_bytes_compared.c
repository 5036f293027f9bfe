/* A byte pointer cast to a structure pointer is a structure pointer like any other: it compares
   with one (==, <, against an element's address), its difference from one counts structures,
   and ?: takes it beside one. A table of records kept in a byte buffer is walked so. */
struct entry {
    int key;
    long value;
    char tag;
};

struct entry table[4];
char *cursor;

/* The record at a byte offset into the table, or 0 past its end. */
struct entry *at_offset(int offset)
{
    char *bytes;
    bytes = (char *)table + offset;
    if ((struct entry *)bytes >= &table[4]) return 0;
    return (struct entry *)bytes;
}

int main()
{
    struct entry *e;
    int k;
    long sum;
    for (k = 0; k < 4; k++) {
        table[k].key = k * 10;
        table[k].value = k * 100000L;
        table[k].tag = 'a' + k;
    }
    cursor = (char *)&table[2];
    if ((struct entry *)cursor != &table[2]) return 1;
    if (&table[1] == (struct entry *)cursor) return 2;
    if ((struct entry *)cursor - table != 2) return 3;
    if (!((struct entry *)cursor > table)) return 4;
    e = (struct entry *)cursor;
    if (e->key != 20 || ((struct entry *)cursor)->tag != 'c') return 5;
    k = 1;
    e = k ? (struct entry *)cursor : table;
    if (e != &table[2]) return 6;
    sum = 0;
    for (k = 0; at_offset(k) != 0; k += sizeof(struct entry)) sum += at_offset(k)->value;
    if (sum != 600000L) return 7;
    if (at_offset(3 * sizeof(struct entry)) - table != 3) return 8;
    return 0;
}
