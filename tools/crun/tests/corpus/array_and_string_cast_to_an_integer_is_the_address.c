/* an array not yet indexed, or a string literal, cast to an integer type is its address:
   a buffer address kept in an int or a long and turned back into a pointer. */
struct rec { int id; char name[6]; };
char buf[4] = "abc";
int words[3];
struct rec recs[3];

char first_of(long where) { return *(char *)(int)where; }

int main()
{
    char local[3];
    struct rec *rp;
    int i;
    unsigned u;
    long l;
    /* An address survives an int (or a long cut to an int) only where a data pointer fits in
       one. */
    if (sizeof(char *) <= sizeof(int)) {
        i = (int)buf;
        if (*(char *)i != 'a') return 1;
        u = (unsigned)"str";
        if (*(char *)u != 's') return 2;
        l = (long)"xyz";
        if (first_of(l) != 'x') return 3;
        if (first_of((long)buf) != 'a') return 4;
        i = (int)words;
        if ((int *)i != &words[0]) return 5;
        local[0] = 'q';
        i = (int)local;
        if (*(char *)i != 'q') return 6;
        i = (int)recs;
        rp = (struct rec *)i;
        if (rp != &recs[0]) return 7;
    }
    if ((int)buf != (int)&buf[0]) return 8;
    if ((int)"ab" == 0) return 9;
    if ((char)(int)buf != (char)(int)&buf[0]) return 10;
    return 0;
}
