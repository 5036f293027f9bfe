/* A pointer to a type name of a pointer to arrays ("row *tab" for "typedef unsigned char
   (*row)[4];"): a parameter and a local reach the rows through the pointers they point to. */
typedef unsigned char (*row)[4];
unsigned char map[3][4];
row rows[2];

int first(row *tab, int i) { return tab[i][0][1]; }

int main()
{
    row *walk;
    map[2][1] = 9;
    map[0][3] = 7;
    rows[0] = &map[0];
    rows[1] = &map[2];
    if (first(rows, 1) != 9) return 1;
    walk = rows;
    if ((*walk)[0][3] != 7) return 2;
    walk++;
    if ((**walk)[1] != 9) return 3;
    if (walk[-1][1][3] != map[1][3]) return 4;
    (*walk)[0][2] = 5;
    if (map[2][2] != 5) return 5;
    if (sizeof(*walk) != sizeof(row)) return 6;
    return 0;
}
