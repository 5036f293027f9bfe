/* A block descriptor keeps untyped pointers in members (one alone, two in an array): they take
   the addresses of char and long objects through "." and "->" and give them back to typed
   pointers, as untyped pointer variables do. */
struct block {
    void *base;
    int size;
    void *marks[2];
};

char src[6] = "hello";
long big[2];
struct block whole;

int main()
{
    struct block *bp;
    char *cp;
    long *lp;
    bp = &whole;
    whole.base = src;
    whole.size = 6;
    cp = whole.base;
    if (cp[1] != 'e') return 1;
    bp->base = big;
    lp = bp->base;
    lp[1] = 70000L;
    if (big[1] != 70000L) return 2;
    whole.marks[0] = src + 2;
    bp->marks[1] = &big[1];
    cp = whole.marks[0];
    if (*cp != 'l') return 3;
    lp = bp->marks[1];
    if (*lp != 70000L) return 4;
    if (whole.base == bp->marks[1]) return 5;
    if (bp->marks[0] != src + 2) return 6;
    return 0;
}
