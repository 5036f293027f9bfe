/* A level written above a type name of a pointer to arrays ("row *", "brow *" for a banked one)
   in a cast and in sizeof: a void pointer holding a table of such pointers is cast back and
   indexed and read through; sizeof of the type name is the model's plain pointer's, sizeof of
   what it points to the pointer to rows', in a dimension too. */
typedef unsigned char (*row)[4];
typedef banked unsigned char (*brow)[4];

unsigned char grid[2][4];
banked unsigned char bgrid[2][4];
row rt[2];
char sizes[sizeof(row *) + sizeof(brow *)];

int main()
{
    void *v;
    row *r;
    brow *b;
    brow bt[2];
    grid[1][2] = 6;
    bgrid[1][3] = 8;
    rt[1] = &grid[1];
    bt[1] = &bgrid[1];
    v = rt;
    r = (row *)v;
    if ((*r[1])[2] != 6) return 1;
    if (((row *)v)[1][0][2] != 6) return 2;
    v = bt;
    b = (brow *)v;
    if ((*b[1])[3] != 8) return 3;
    if ((*((brow *)v)[1])[3] != 8) return 4;
    if (sizeof(row *) != sizeof(char *)) return 5;
    if (sizeof(brow *) != sizeof(char *)) return 6;
    if (sizeof(brow) != sizeof(banked char *)) return 7;
    if (sizeof(sizes) != 2 * sizeof(char *)) return 8;
    if (sizeof(*(brow *)v) != sizeof(banked char *)) return 9;
    if (sizeof(*(row *)v) != sizeof(row)) return 10;
    return 0;
}
