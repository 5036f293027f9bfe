/* Byte offsets into a table of handlers, read through a pointer to its entries. */
typedef int (*action)(int);

int twice(int x) { return x * 2; }
int plus_one(int x) { return x + 1; }

action table[3] = { twice, plus_one, twice };
action *cursor;

struct walker { int step; action *at; };

int main(void)
{
    struct walker w;
    action *local;
    char *bytes;
    void *any;
    cursor = table + 1;
    /* Casting both sides to char * makes the difference a count of bytes; subtracting the action
       pointers themselves would give 1, a count of entries. */
    if ((char *)cursor - (char *)table != (int)sizeof(action)) return 1;
    bytes = (char *)cursor;
    if (bytes - (char *)table != (int)sizeof(action)) return 2;
    local = table + 2;
    if ((char *)local - (char *)table != 2 * (int)sizeof(action)) return 3;
    w.at = table + 2;
    /* w.at is on entry 2 and cursor on entry 1, so the gap is one entry, not two. */
    if ((char *)w.at - (char *)cursor != (int)sizeof(action)) return 4;
    any = (void *)cursor;
    if ((char *)any - (char *)table != (int)sizeof(action)) return 5;
    bytes = (char *)&table[2];
    if (bytes - (char *)cursor != (int)sizeof(action)) return 6;
    /* Entry 1 gives plus_one(4) = 5 and entry 2 gives twice(4) = 8. */
    if ((*cursor)(4) != 5 || (*local)(4) != 8) return 7;
    return 0;
}
