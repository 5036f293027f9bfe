/* Rows of handlers handed to functions declared ahead of their definitions, the parameters
   named in the declaration or left unnamed: each picks a handler from the row it is given,
   or steps to the next row first; some rows hold banked handlers. */
int twice(int v) { return v * 2; }
int thrice(int v) { return v * 3; }
int negate(int v) { return -v; }

int (*single[2])(int) = { twice, thrice };
int (*grid[3][2])(int) = { { twice, thrice }, { thrice, negate }, { negate, twice } };
int (* banked far_grid[2][2])(int) = { { negate, thrice }, { twice, negate } };

int pick(int (*(*row)[2])(int), int slot, int v);
int pick_next(int (*(*)[2])(int), int, int);
long sum_row(int (*(*row)[2])(int), int v);
int pick_far(int (* banked (*row)[2])(int), int slot, int v);

int main(void)
{
    if (pick(&single, 0, 4) != 8) return 1;
    if (pick(&single, 1, 4) != 12) return 2;
    if (pick(grid, 1, 5) != 15) return 3;
    if (pick(grid + 2, 0, 7) != -7) return 4;
    if (pick_next(grid, 1, 6) != -6) return 5;
    if (pick_next(grid + 1, 0, 3) != -3) return 6;
    if (sum_row(grid, 10) != 50) return 7;
    if (pick_far(far_grid, 1, 3) != 9) return 8;
    if (pick_far(far_grid + 1, 0, 3) != 6) return 9;
    return 0;
}

int pick(int (*(*row)[2])(int), int slot, int v) { return (*row)[slot](v); }

int pick_next(int (*(*row)[2])(int), int slot, int v)
{
    row++;
    return row[0][slot](v);
}

long sum_row(int (*(*row)[2])(int), int v)
{
    long total = 0;
    int i;
    for (i = 0; i < 2; i++)
        total += (*row)[i](v);
    return total;
}

int pick_far(int (* banked (*row)[2])(int), int slot, int v) { return (*row)[slot](v); }
