/* parser options: -b */
/* Parameters that point to structures or to rows of structures, declared by a prototype
   before the call and defined after it: the call passes what the definition takes. */
struct cell { int v; };
struct cell board[2][3];
struct cell row[3] = { { 1 }, { 2 }, { 3 } };

int count(struct cell (*r)[3], int n);
int second(struct cell *q, int n);

int main()
{
    board[0][1].v = 1;
    board[1][2].v = 1;
    if (count(board, 2) != 2) return 1;
    if (second(row, 4) != 6) return 2;
    return 0;
}

int count(struct cell (*r)[3], int n)
{
    int i, j, c;
    c = 0;
    for (i = 0; i < n; i++)
        for (j = 0; j < 3; j++)
            if (r[i][j].v) c++;
    return c;
}

int second(struct cell *q, int n) { return q[1].v + n; }
