/* A pointer to a type name of a banked pointer to arrays ("banked brow *t" for "typedef banked
   unsigned char (*brow)[4];") points to banked pointers: a parameter and a local step over them
   whole and reach rows in banked data. (A table of them lies in a bank, as the word says.) */
typedef banked unsigned char (*brow)[4];
banked unsigned char map[3][4];
brow rows[2];

int first(banked brow *tab, int i) { return tab[i][0][1]; }

int main()
{
    banked brow *walk;
    map[2][1] = 9;
    map[0][3] = 7;
    rows[0] = &map[0];
    rows[1] = &map[2];
    if (first(rows, 1) != 9) return 1;
    walk = rows;
    if ((*walk)[0][3] != 7) return 2;
    walk++;
    if ((**walk)[1] != 9) return 3;
    (*walk)[0][2] = 5;
    if (map[2][2] != 5) return 4;
    if (sizeof(*walk) != sizeof(brow)) return 5;
    if (walk[-1][0][3] != 7) return 6;
    if (first(walk - 1, 0) != map[0][1]) return 7;
    return 0;
}
