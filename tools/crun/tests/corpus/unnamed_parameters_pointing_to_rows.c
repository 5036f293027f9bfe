/* Prototypes and pointers to functions whose parameters point to rows of bytes, with the
   parameter names left out, through type names and written out. */
typedef banked unsigned char (*brow)[4];
typedef unsigned char (*row)[4];

unsigned char grid[3][4] = {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}};

int corner(unsigned char (*)[4]);
int middle(unsigned char (*[2])[4]);
int pick(brow *);
int plain_pick(row *);
int (*get)(brow *);
int (*plain_get)(row *);
int (*spelled_get)(unsigned char (* banked *)[4]);

int first(brow *t) { return t[1][0][2]; }
int plain_first(row *t) { return t[0][2][3]; }

int main(void)
{
    brow banked_rows[2];
    row rows[2];
    banked_rows[0] = grid;
    banked_rows[1] = grid + 1;
    rows[0] = grid;
    rows[1] = grid + 2;
    if (corner(grid + 2) != 12) return 1;
    if (middle(rows) != 10) return 2;
    if (pick(banked_rows) != 6) return 3;
    if (plain_pick(rows) != 9) return 4;
    get = first;
    if (get(banked_rows) != 7) return 5;
    plain_get = plain_first;
    if (plain_get(rows) != 12) return 6;
    spelled_get = first;
    if (spelled_get(banked_rows) != 7) return 7;
    return 0;
}

int corner(unsigned char (*r)[4]) { return r[0][3]; }
int middle(unsigned char (*t[2])[4]) { return t[1][0][1]; }
int pick(brow *t) { return t[1][0][1]; }
int plain_pick(row *t) { return t[1][0][0]; }
