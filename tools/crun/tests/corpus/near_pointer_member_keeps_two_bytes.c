/* a "near" pointer member is a two-byte pointer under every model, as a near object is: its
   slot, its store and its read agree, in a structure of static storage and in a local one, so
   the member after it keeps its value. */
near char nc[8];
struct s { near char *np; int k; } gs;

int main()
{
    struct s ls;
    near char *p;
    gs.k = 5;
    gs.np = nc;
    if (gs.k != 5) return 1;
    gs.np[2] = 7;
    if (nc[2] != 7) return 2;
    ls.k = 6;
    ls.np = nc + 1;
    if (ls.k != 6) return 3;
    p = ls.np;
    if (p[1] != 7) return 4;
    if (sizeof(gs.np) != sizeof(p) || sizeof(ls.np) != sizeof(p)) return 5;
    p = gs.np;
    if (p != nc) return 6;
    return 0;
}
