/* A level above a type name of a pointer to arrays in a prototype declared before the
   definition ("int first(row *tab, int i);") is a pointer to pointers to rows, as in the
   definition; above a type name of a banked pointer to arrays ("brow *t") the pointers it
   points to are banked ones, and "banked brow *t" is a banked pointer over them. */
typedef unsigned char (*row)[4];
typedef banked unsigned char (*brow)[4];

unsigned char map[3][4];
banked unsigned char bmap[3][4];
row rows[2];
brow brows[2];

int first(row *tab, int i);
int bfirst(brow *t, int i);
int bsecond(banked brow *t, int i);

int main()
{
    brow lrows[2];
    map[1][2] = 7;
    bmap[2][3] = 9;
    rows[1] = map;
    lrows[1] = bmap;
    brows[0] = bmap + 1;
    if (first(rows, 1) != 7) return 1;
    if (bfirst(lrows, 1) != 9) return 2;
    if (bsecond(brows, 0) != 9) return 3;
    return 0;
}

int first(row *tab, int i) { return tab[i][1][2]; }
int bfirst(brow *t, int i) { return t[i][2][3]; }
int bsecond(banked brow *t, int i) { return t[i][1][3]; }
