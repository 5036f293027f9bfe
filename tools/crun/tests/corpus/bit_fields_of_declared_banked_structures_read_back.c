/* Bit fields of structures declared banked, written and read back: an element at a constant and
   a variable index, a named structure, through a banked pointer and a banked parameter. */
struct tileprop { unsigned solid : 1; unsigned damage : 3; unsigned friction : 4; int light; };
banked struct tileprop props[4];
banked struct tileprop one;
int get(banked struct tileprop *t) { return t->damage; }
int main()
{
    banked struct tileprop *bp;
    int i;
    props[2].solid = 1;
    props[2].damage = 5;
    props[2].friction = 9;
    if (props[2].damage != 5) return 1;
    if (props[2].solid != 1) return 2;
    if (props[2].friction != 9) return 3;
    one.damage = 6; one.friction = 3;
    if (one.damage != 6 || one.friction != 3) return 4;
    bp = &props[1];
    bp->damage = 2;
    if (bp->damage != 2 || props[1].damage != 2) return 5;
    i = 3;
    props[i].friction = 12;
    if (props[i].friction != 12 || props[i].damage != 0) return 6;
    if (get(&props[2]) != 5) return 7;
    props[i].damage++;
    if (props[3].damage != 1) return 8;
    return 0;
}
