/* An array name or the address of an array, cast to a pointer and indirected, reaches the
   array's first element, as the same pointer held in a variable does. */
int v[2] = {7, 9};
char bytes[4] = {1, 2, 3, 4};
long words[2];
struct rec { int id; char tag[3]; } r;

int first(void)
{
    return *(int *)v;
}

int main()
{
    int x;
    char c;
    long l;
    unsigned u;
    int loc[2];
    if (first() != 7)
        return 1;
    x = *(int *)&v;
    if (x != 7)
        return 2;
    c = *(char *)&v;
    if (c != 7)
        return 3;
    x = *(int *)bytes;
    if (x != 0x0201)
        return 4;
    l = *(long *)bytes;
    if (l != 0x04030201L)
        return 5;
    u = *(unsigned *)&bytes[2];
    if (u != 0x0403)
        return 6;
    *(int *)words = 300;
    if (words[0] != 300L)
        return 7;
    *(char *)v = 1;
    if (v[0] != 1)
        return 8;
    r.tag[0] = 5;
    r.tag[1] = 6;
    x = *(int *)r.tag;
    if (x != 0x0605)
        return 9;
    loc[0] = 11;
    loc[1] = 12;
    x = *(int *)loc + *(int *)&loc;
    if (x != 22)
        return 10;
    *(int *)loc = 4;
    if (loc[0] != 4)
        return 11;
    *v = 3;
    *loc = 5;
    if (v[0] != 3 || loc[0] != 5)
        return 12;
    return 0;
}
