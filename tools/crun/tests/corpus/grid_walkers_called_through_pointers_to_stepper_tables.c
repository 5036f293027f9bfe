/* Grid walkers: steppers returning banked cell pointers, called through pointers to a table of them. */
typedef struct cell cell_t;
struct cell {
    int id;
    cell_t * far right;
    cell_t * far down;
    cell_t * far (*step)(cell_t * far c);
};

typedef cell_t * far (*stepper)(cell_t * far c);

banked cell_t grid[4];

cell_t * far go_right(cell_t * far c) { return c->right; }
cell_t * far go_down(cell_t * far c) { return c->down; }
cell_t * far stay(cell_t * far c) { return c; }

stepper steps[3] = { go_right, go_down, stay };

struct route {
    stepper *plan;
    int length;
};

/* Applies up to n steppers in table order, testing c before each call because go_right and go_down
   dereference it; a null result from a step off the edge ends the walk and is returned. */
cell_t * far walk(cell_t * far c, stepper *how, int n)
{
    while (n-- > 0 && c)
        c = (*how++)(c);
    return c;
}

int main()
{
    int i;
    cell_t * far c;
    stepper s;
    struct route r;
    stepper **sp;
    for (i = 0; i < 4; i++) {
        grid[i].id = i;
        /* The cells form a 2 by 2 square, 0 1 over 2 3, with null links at the right and bottom
           edges. Even cells step right and odd cells step down. */
        grid[i].right = (i & 1) ? 0 : &grid[i + 1];
        grid[i].down = i < 2 ? grid + i + 2 : 0;
        grid[i].step = steps[i & 1];
    }
    c = walk(grid, steps, 2);
    if (c != &grid[3] || c->id != 3)
        return 1;
    c = walk(&grid[0], steps + 1, 2);
    if (c != grid + 2)
        return 2;
    if (grid[0].step(grid)->id != 1 || (*grid[1].step)(&grid[1]) != &grid[3])
        return 3;
    c = grid;
    /* The first call moves from cell 0 to cell 1, whose own stepper then takes cell 1 down to cell
       3. */
    c = c->step(c)->step(c->right);
    if (c->id != 3)
        return 4;
    s = c->id > 2 ? stay : go_down;
    if (s(c) != c || s == steps[0])
        return 5;
    grid[3].step = s;
    if (grid[3].step(&grid[3])->step != stay)
        return 6;
    r.plan = &steps[1];
    r.length = 1;
    if ((*r.plan)(grid)->id != 2 || r.plan[1](grid + 1)->id != 1)
        return 7;
    sp = &r.plan;
    /* Index -1 is valid because plan points at steps[1]; it selects go_right, giving cell 1, whose
       down link is cell 3. */
    if ((*sp)[0](grid + 1) != &grid[3] || (*(*sp)[-1])(grid)->down->id != 3)
        return 8;
    return 0;
}
