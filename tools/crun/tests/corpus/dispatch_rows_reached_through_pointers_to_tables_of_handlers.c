/* A state machine whose rows of handlers are reached through pointers to tables of function
   pointers: at file level, in a block, static, in a structure and as parameters, stepped by
   whole rows and indexed. */
typedef int (*step_fn)(int);
typedef int (*(*row_ref)[2])(int);

int twice(int v) { return v * 2; }
int thrice(int v) { return v * 3; }
int negate(int v) { return -v; }

int (*single[2])(int) = { twice, thrice };
int (*states[3][2])(int) = { { twice, thrice }, { thrice, negate }, { negate, twice } };

int (*(*current)[2])(int) = &single;
step_fn (*spelt)[2];

struct machine {
    int state;
    int (*(*row)[2])(int);
    step_fn (*other)[2];
};

int first(int (*(*r)[2])(int), int v) { return (*r)[0](v); }
int second(row_ref r, int v) { return r[0][1](v); }
int old_style(r, v) int (*(*r)[2])(int); int v; { return (*r)[1](v) + 1; }

int main(void)
{
    int (*(*here)[2])(int) = &single;
    static int (*(*kept)[2])(int) = states;
    row_ref walk;
    struct machine m;

    if ((*here)[1](4) != 12) return 1;
    if ((*current)[0](4) != 8) return 2;
    spelt = states + 1;
    if ((*spelt)[1](5) != -5) return 3;
    if (kept[2][1](3) != 6) return 4;
    kept++;
    if ((*kept)[0](3) != 9) return 5;
    walk = states;
    walk += 2;
    if ((*walk)[0](7) != -7) return 6;
    if (sizeof(*here) != 2 * sizeof(step_fn)) return 7;
    m.state = 0;
    m.row = &single;
    m.other = states;
    if ((*m.row)[1](1) != 3) return 8;
    if (m.other[1][0](2) != 6) return 9;
    if (first(states + 2, 4) != -4) return 10;
    if (second(&single, 5) != 15) return 11;
    if (old_style(states, 2) != 7) return 12;
    if (walk - states != 2) return 13;
    here = states;
    if (here[1][1](1) != -1) return 14;
    current = here + 2;
    if (current - here != 2) return 15;
    return 0;
}
