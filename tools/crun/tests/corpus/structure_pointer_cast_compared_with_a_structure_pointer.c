/* a value cast to a structure pointer compares with a structure pointer: a pool of blocks
   handed out by address, the address kept in a char pointer or an int. */
struct block { int size; struct block *next; char data[12]; };
struct block pool[4];
char *cursor;

struct block *take(void)
{
    struct block *b;
    b = (struct block *)cursor;
    cursor += sizeof(struct block);
    return b;
}

int main()
{
    struct block *b;
    int where;
    cursor = (char *)pool;
    b = take();
    if ((struct block *)(char *)pool != b) return 1;
    b = take();
    if (b != (struct block *)((char *)pool + sizeof(struct block))) return 2;
    /* An address survives an int only where a data pointer fits in one. */
    if (sizeof(struct block *) <= sizeof(int)) {
        where = (int)&pool[2];
        if ((struct block *)where != &pool[2]) return 3;
        if (&pool[3] == (struct block *)where) return 4;
    }
    if ((struct block *)cursor != take()) return 5;
    if ((struct block *)cursor - pool != 3) return 6;
    return 0;
}
