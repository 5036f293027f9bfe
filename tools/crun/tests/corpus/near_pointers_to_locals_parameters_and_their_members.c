/* near pointers given the addresses of objects on the stack: a local, a parameter, a member and
   an array member of a local structure, elements of local arrays, as an initializer, as an
   argument to a near pointer parameter and as a choice between two such addresses; the stack
   lies in common memory whatever model places the other data in banks */
struct rec { char tag; char name[4]; int count; };

int peek(near char *q) { return *q; }

int bump(near int *q)
{
    *q = *q + 1;
    return *q;
}

int set_through(char c)
{
    near char *p = &c;
    *p = 5;
    return c;
}

int main()
{
    char a;
    char arr[3];
    char grid[2][3];
    int k;
    struct rec r;
    near char *p = &a;
    near struct rec *rp;

    *p = 4;
    if (a != 4) return 1;
    p = &arr[1];
    *p = 6;
    if (arr[1] != 6) return 2;
    p = &r.tag;
    *p = 7;
    if (r.tag != 7) return 3;
    if (peek(&a) != 4 || peek(&arr[1]) != 6 || peek(&r.tag) != 7) return 4;
    if (set_through(1) != 5) return 5;
    p = r.name;
    *p = 9;
    p = &r.name[2];
    *p = 3;
    if (r.name[0] != 9 || r.name[2] != 3 || peek(r.name + 2) != 3) return 6;
    rp = &r;
    rp->count = 40;
    if (bump(&r.count) != 41 || r.count != 41) return 7;
    k = 7;
    if (bump(&k) != 8 || k != 8) return 8;
    p = arr;
    *p = 1;
    p = k > 3 ? &arr[0] : &r.tag;
    if (*p != 1) return 9;
    p = &grid[1][2];
    *p = 2;
    if (grid[1][2] != 2) return 10;
    return 0;
}
