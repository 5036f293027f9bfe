/* parser options: -md */
/* Bit fields of structures in the banks: read, written beside an ordinary member, and the
   value of an assignment to a field passed on cut to the field's width, named and through a
   pointer. */
struct S {
    unsigned a : 2;
    int i;
    unsigned b : 14;
};
struct B {
    unsigned l : 3;
    unsigned h : 4;
    int s : 3;
};
static struct S g = {1, 5, 18};
struct B bits, row[3];

int main()
{
    struct B *p = &row[2];
    unsigned x;
    int y = 0x3B;
    int z;
    if (g.a != 1 || g.i != 5 || g.b != 18)
        return 1;
    g.b = 1000;
    if (g.b != 1000 || g.i != 5 || g.a != 1)
        return 2;
    x = bits.h = y;
    if (x != 0xB || bits.h != 0xB || bits.l != 0)
        return 3;
    z = bits.s = 7;
    if (z != -1 || bits.s != -1 || bits.h != 0xB)
        return 4;
    x = p->h = y;
    if (x != 0xB || row[2].h != 0xB)
        return 5;
    z = row[x - 10].s = y;
    if (z != 3 || row[1].s != 3 || row[1].h != 0)
        return 6;
    return 0;
}
