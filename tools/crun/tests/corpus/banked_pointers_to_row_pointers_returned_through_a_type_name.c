/* A type name of a banked pointer to pointers to rows names what a function returns: the
   function itself is not banked by the word, and its result, the address of a table of plain
   pointers to rows with the bank byte of common memory, reaches the rows (declared before its
   use and defined after, and defined before). */
typedef banked int (**brows)[4];
int grid[2][4];
int (*rows[2])[4];

brows first(void);

brows at(int i)
{
    return &rows[i];
}

int main()
{
    brows r;
    grid[1][2] = 7;
    grid[0][3] = 5;
    rows[0] = &grid[0];
    rows[1] = &grid[1];
    r = at(1);
    if (r[0][0][2] != 7) return 1;
    if ((*first())[0][3] != 5) return 2;
    if ((**at(0))[3] != 5) return 3;
    if (sizeof(*r) != sizeof(rows[0])) return 4;
    if (first()[1][0][2] != 7) return 5;
    if (at(0) + 1 != r) return 6;
    return 0;
}

brows first(void)
{
    return rows;
}
