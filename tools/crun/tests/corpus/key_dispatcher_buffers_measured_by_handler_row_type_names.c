/* A key dispatcher: handler tables in rows of three, a pointer to the row in use, and a picker
   that finds the pages of a mode. The dispatcher's save areas are measured by the type names
   of what they hold, in declarations and in statements. */
int twice(int v) { return v * 2; }
int thrice(int v) { return v * 3; }
int negate(int v) { return -v; }

int (*keys[2][3])(int) = { { twice, thrice, negate }, { thrice, negate, twice } };
int (*modes[2][2])(int) = { { twice, negate }, { negate, thrice } };

int (*(*mode_page(int m))[2])(int) { return &modes[m]; }

unsigned char row_room[2 * sizeof(int (*(*)[3])(int))];
unsigned char picker_room[sizeof(int (*(*(*)(int))[2])(int))];
unsigned char sizes[] = { sizeof(int (*(*)[3])(int)), sizeof(int (*(*(*)(int))[2])(int)) };

int main()
{
    int (*(*row)[3])(int);
    int (*(*(*pick)(int))[2])(int);
    int n;

    row = &keys[1];
    pick = mode_page;
    if (sizeof(row_room) != 2 * sizeof(row)) return 1;
    if (sizeof(picker_room) != sizeof(pick)) return 2;
    if (sizes[0] != sizeof(row) || sizes[1] != sizeof(pick)) return 3;
    n = sizeof(int (*(*)[3])(int));
    if (n != sizeof(row)) return 4;
    n = sizeof(int ( * ( * ( * ) ( int ) ) [ 2 ] ) ( int ));
    if (n != sizeof(pick)) return 5;
    if ((*row)[2](4) != 8) return 6;
    if (pick(1)[0][1](5) != 15) return 7;
    if (sizeof(int (*(*)[3])(int)) != sizeof(int (**)(int))) return 8;
    return 0;
}
