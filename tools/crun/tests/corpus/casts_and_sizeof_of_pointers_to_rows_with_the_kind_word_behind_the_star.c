/* Casts to pointers to rows whose kind word stands behind the star ("(unsigned char (*
   banked)[4])v", "far", "near", rows of structures too) and sizeof of such a type name, in
   an expression and where a constant is needed. (Where ints have 2 bytes a banked one has 3
   bytes and a near one 2.) */
struct cell {
    unsigned char hue, mark;
};

unsigned char grid[3][4] = {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}};
struct cell cells[2][2] = {{{1, 2}, {3, 4}}, {{5, 6}, {7, 8}}};
unsigned char sizes[sizeof(unsigned char (* banked)[4]) + sizeof(int (* near)[2])];

int edge(unsigned char (* far)[4], int);

int main(void)
{
    void *vp = grid;
    void *cp = cells;
    unsigned char work[2][4] = {{21, 22, 23, 24}, {25, 26, 27, 28}};
    unsigned char (* banked b)[4];
    unsigned char (* near n)[4];

    if (((unsigned char (* banked)[4])vp)[2][3] != 12 || ((unsigned char (* far)[4])vp)[1][0] != 5)
        return 1;
    b = (unsigned char (* banked)[4])vp + 1;
    if (b[1][1] != 10 || edge((unsigned char (* banked)[4])vp, 2) != 9)
        return 2;
    n = (unsigned char (* near)[4])work;
    if (n[1][2] != 27 || ((unsigned char (* near)[4])work + 1)[0][0] != 25)
        return 3;
    if (((struct cell (* banked)[2])cp)[1][0].mark != 6)
        return 4;
    if (sizeof(unsigned char (* banked)[4]) != sizeof(b) || sizeof(unsigned char (* near)[4]) != sizeof(n))
        return 5;
    if (sizeof(int) == 2 && (sizeof(unsigned char (* banked)[4]) != 3 || sizeof(struct cell (* far)[2]) != 3 ||
                             sizeof(unsigned char (* near)[4]) != 2 || sizeof(sizes) != 5))
        return 6;
    return 0;
}

int edge(unsigned char (* far r)[4], int i)
{
    return r[i][0];
}
