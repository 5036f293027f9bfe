/* a union takes its initializer as the value of its first member, at file level, in arrays
   and inside a function; the rest of a static union is zero (sizes of the dialect: int 2
   bytes, long 4, bytes of an int low first) */
union word { int w; char b[2]; };
union wide { char c; long l; };
union word g1 = { 0x1234 };
union word g2 = { 0 };
union wide g3 = { 'x' };
union word ga[3] = { { 1 }, { 0x0102 } };
union bytes { char b[4]; long l; } gb = { { 1, 2, 3, 4 } };
union bytes gs = { "abc" };
struct holder { int tag; } hold;
int main()
{
    union word l1 = { 0x4321 };
    union wide l2 = { 'q' };
    union bytes l3 = { { 5, 6 } };
    if (g1.w != 0x1234 || g1.b[0] != 0x34 || g2.w != 0) return 1;
    if (g3.c != 'x' || (g3.l & 0xFFFFFF00L) != 0) return 2;
    if (ga[0].w != 1 || ga[1].b[0] != 2 || ga[2].w != 0 || sizeof ga != 6) return 3;
    if (gb.l != 0x04030201L || gs.b[2] != 'c' || gs.b[3] != 0) return 4;
    if (l1.w != 0x4321 || l1.b[1] != 0x43 || l2.c != 'q') return 5;
    if (l3.b[0] != 5 || l3.b[1] != 6 || l3.b[2] != 0 || l3.b[3] != 0) return 6;
    return 0;
}
