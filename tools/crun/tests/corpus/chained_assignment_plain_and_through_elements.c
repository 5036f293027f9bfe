/* Checks that chained assignments pass the stored value outward through plain variables, array
   elements and structure members. */
char ca[5];
int ia[5];
struct s {
    int x, y;
} sv;

int main()
{
    int x, y, z, j;
    x = y = z = 5;
    if (x != 5 || y != 5 || z != 5) return 1;
    j = 2;
    x = ca[j] = -3;
    if (x != -3) return 2;
    ia[1] = ia[3] = 4;
    if (ia[1] != 4 || ia[0] != 0) return 3;
    sv.x = sv.y = 6;
    if (sv.x != 6) return 4;
    return 0;
}
