/* A pointer to pointers to rows kept in a structure member: read and indexed down to an element,
   stepped with "++", and given a table of row pointers through a cast; the cast value kept in a
   local pointer, indexed in place, passed to a function and compared with the table. */
int grid[2][3];
int (*rows[2])[3];
struct view { int n; int (**rp)[3]; } w;
struct holder { int (*slot[2])[3]; } h;

int (**next_row(int (**q)[3]))[3]
{
    return q + 1;
}

int main(void)
{
    int (**rp)[3];
    rows[0] = &grid[0];
    rows[1] = &grid[1];
    grid[1][2] = 5;
    grid[0][1] = 7;
    w.rp = rows;
    if (w.rp[1][0][2] != 5) return 1;
    if ((*w.rp)[0][1] != 7) return 2;
    rp = (int (**)[3])rows;
    if (rp != rows) return 3;
    if (rp[1][0][2] != 5) return 4;
    if (((int (**)[3])rows)[1][0][2] != 5) return 5;
    w.rp = (int (**)[3])rows;
    if (w.rp != rows) return 6;
    if (w.rp[1][0][2] != 5) return 7;
    w.rp = (int (**)[3])h.slot;
    h.slot[1] = &grid[1];
    if (w.rp[1][0][2] != 5) return 8;
    w.rp = rows;
    w.rp++;
    if ((*w.rp)[0][2] != 5) return 9;
    if (w.rp != rows + 1) return 10;
    if (next_row((int (**)[3])rows)[0][0][2] != 5) return 11;
    rp = (int (**)[3])w.rp;
    if (rp != rows + 1) return 12;
    w.rp[0][0][1] = 9;
    if (grid[1][1] != 9) return 13;
    return 0;
}
