/* Functions that return a pointer into a table of banked pointers to rows of bytes, kept in a
   structure member, through a type name and written out. */
typedef banked unsigned char (*brow)[4];

unsigned char grid[3][4] = {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}};

struct cursor { brow *cur; int n; };
struct spelled { unsigned char (* banked *cur)[4]; int n; };

brow *at(brow *t, int i);
unsigned char (* banked *spelled_at(unsigned char (* banked *t)[4], int i))[4];

int main(void)
{
    struct cursor c;
    struct spelled s;
    brow rows[2];
    rows[0] = grid;
    rows[1] = grid + 2;
    c.cur = at(rows, 1);
    c.n = 1;
    if ((*c.cur)[0][1] != 10) return 1;
    if (c.cur[-1][1][3] != 8) return 2;
    s.cur = spelled_at(rows, 0);
    if (s.cur[1][0][0] != 9) return 3;
    if (at(rows, 0) != rows) return 4;
    if (*spelled_at(rows, 1) != grid + 2) return 5;
    return 0;
}

brow *at(brow *t, int i) { return t + i; }
unsigned char (* banked *spelled_at(unsigned char (* banked *t)[4], int i))[4] { return t + i; }
