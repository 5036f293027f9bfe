/* A qualifier written after a structure's tag in a type name (sizeof(struct s const)) only
   qualifies: the size is the structure's, in code as in constant expressions. A small record
   journal copies read-only records into a byte buffer and back, counting by those sizes (the
   dialect's: no padding). */
struct point { int x; int y; };
struct entry {
    char tag[5];
    long stamp;
    struct point at;
    unsigned char flags;
};

char journal[3 * sizeof(struct entry const)];
int used;
int point_bytes = sizeof(struct point const);

void put_bytes(const char *from, int n)
{
    while (n-- > 0) journal[used++] = *from++;
}

void get_bytes(char *to, int from, int n)
{
    while (n-- > 0) *to++ = journal[from++];
}

int append(const struct entry *e)
{
    if (used + sizeof(struct entry const) > sizeof(journal)) return 0;
    put_bytes((const char *)e, sizeof(struct entry const));
    return 1;
}

int main()
{
    struct entry a, b;
    struct point p;
    int i, k;
    if (sizeof(struct entry const) != 14) return 1;
    if (sizeof(struct entry volatile) != sizeof(struct entry)) return 2;
    if (sizeof(struct point const volatile) != 4 || point_bytes != 4) return 3;
    if (sizeof(journal) != 42) return 4;
    for (i = 0; i < 5; i++) a.tag[i] = 'a' + i;
    a.stamp = 123456L;
    a.at.x = -7;
    a.at.y = 300;
    a.flags = 0x81;
    used = 0;
    for (i = 0; i < 3; i++) {
        a.stamp = a.stamp + i;
        if (!append(&a)) return 5;
    }
    if (append(&a)) return 6;
    if (used != 3 * sizeof(struct entry const)) return 7;
    /* the second record back */
    get_bytes((char *)&b, sizeof(struct entry const), sizeof(struct entry const));
    if (b.stamp != 123457L || b.at.x != -7 || b.at.y != 300 || b.flags != 0x81) return 8;
    if (b.tag[0] != 'a' || b.tag[4] != 'e') return 9;
    /* its point alone, at the point's offset */
    k = sizeof(struct entry const) + 9;
    get_bytes((char *)&p, k, sizeof(struct point const));
    if (p.x != -7 || p.y != 300) return 10;
    switch (point_bytes) {
    case sizeof(struct point const): break;
    default: return 11;
    }
    return 0;
}
