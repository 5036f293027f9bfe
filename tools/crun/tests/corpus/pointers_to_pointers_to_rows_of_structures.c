/* Pointers to pointers to rows of structures: a global, a local and a parameter walk a table of
   row pointers down to the members; sized and stepped. */
struct cell { char c; int v; };
struct cell board[2][3];
struct cell (*rows[2])[3];
struct cell (**u)[3];

int value(struct cell (**p)[3], int i, int j);

int main()
{
    struct cell (**lu)[3];
    int i, j;
    for (i = 0; i < 2; i++)
        for (j = 0; j < 3; j++) {
            board[i][j].c = 'a' + i;
            board[i][j].v = i * 10 + j;
        }
    rows[0] = &board[0];
    rows[1] = &board[1];
    u = rows;
    if (u[1][0][2].v != 12) return 1;
    if ((**u)[1].c != 'a') return 2;
    if ((*u[1])[0].c != 'b') return 3;
    if (sizeof(*u) != sizeof(struct cell (*)[3])) return 4;
    if (sizeof(**u) != 3 * sizeof(struct cell)) return 5;
    lu = u + 1;
    if ((*lu)[0][1].v != 11) return 6;
    if (value(u, 1, 1) != 11) return 7;
    lu = rows;
    lu = lu + 1;
    if (lu[0][0][2].v != 12) return 8;
    if (value(lu, 0, 0) != 10) return 9;
    lu = rows;
    if (lu != u) return 10;
    (*lu)[1][2].v = 77;
    if (board[1][2].v != 77) return 11;
    return 0;
}

int value(struct cell (**p)[3], int i, int j)
{
    return p[i][0][j].v;
}
